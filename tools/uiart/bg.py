from common import *
G='art/backgrounds/'
# General screen background: a calm valley at morning under a warm sky; wide for tall phones.
write(G+'Background.svg',704,320,f'''  <rect width="704" height="320" fill="url(#sky)"/>
  <circle cx="352" cy="120" r="140" fill="url(#glow)"/>
  <g fill="#FFFFFF" opacity="0.45">
    <ellipse cx="110" cy="70" rx="60" ry="13"/><ellipse cx="145" cy="60" rx="35" ry="13"/>
    <ellipse cx="590" cy="55" rx="70" ry="12"/><ellipse cx="560" cy="47" rx="32" ry="11"/>
    <ellipse cx="360" cy="40" rx="45" ry="8"/>
  </g>
  <path d="M0 190 Q80 140 170 170 T340 160 T520 150 T704 170 V320 H0 Z" fill="#9DB8CF"/>
  <g fill="#8AA6BF">
    <path d="M462 162 V132 H470 V126 H474 V132 H478 V126 H482 V132 H486 V122 L494 104 L502 122 V132 H506 V126 H510 V132 H514 V126 H518 V132 H526 V162 Z"/>
    <path d="M458 134 L466 118 L474 134 Z M514 134 L522 118 L530 134 Z"/>
    <rect x="458" y="134" width="16" height="28"/><rect x="514" y="134" width="16" height="28"/>
    <path d="M114 174 V154 H120 V150 H123 V154 H126 V150 H129 V154 H132 V146 L138 134 L144 146 V154 H147 V150 H150 V154 H153 V150 H156 V154 H162 V174 Z"/>
  </g>
  <path d="M494 104 V96 L503 99 L494 102" fill="#C8321E" opacity="0.7"/>
  <path d="M0 225 Q120 190 250 205 Q352 220 470 200 Q600 182 704 210 V320 H0 Z" fill="url(#hill)"/>
  <path d="M0 265 Q170 240 352 250 Q540 262 704 240 V320 H0 Z" fill="url(#near)"/>
  <g stroke="#2E6318" stroke-width="2">
    <circle cx="60" cy="228" r="18" fill="#6BAE3E"/><circle cx="84" cy="236" r="13" fill="#4E9A2C"/>
    <circle cx="640" cy="222" r="17" fill="#6BAE3E"/><circle cx="664" cy="230" r="12" fill="#4E9A2C"/>
    <circle cx="190" cy="214" r="9" fill="#5AA635"/><circle cx="520" cy="206" r="9" fill="#5AA635"/>
  </g>
  <path d="M318 320 C330 296 362 282 350 262 C346 258 358 256 356 262 C372 284 350 300 372 320 Z" fill="#D9BE86" opacity="0.85"/>
  <rect width="704" height="320" fill="url(#vig)"/>
''', lin('sky',[(0,'#7FB3E3'),(0.6,'#CFE3F0'),(1,'#F6E7C1')])+rad('glow',[(0,'#FFF6D6',0.9),(1,'#FFF6D6',0)])
   +lin('hill',[(0,'#8CC45C'),(1,'#5AA635')])+lin('near',[(0,'#5AA635'),(1,'#3D7A22')])
   +rad('vig',[(0.55,'#000000',0),(1,'#2B1A0E',0.45)],r=0.75))
write(G+'smog.svg',480,320,'  <rect width="480" height="320" fill="url(#s)"/>\n',
      rad('s',[(0,'#1A1008',0.35),(1,'#1A1008',0.85)],r=0.75))
