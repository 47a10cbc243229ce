from common import *
G='art/ui/'
# Bottom-right corner filigree (mirrored into the other corners by the code).
write(G+'ornament.svg',100,100,f'''  <g fill="none" stroke="#7A4A26" stroke-linecap="round">
    <path d="M96 12 V96 H12" stroke-width="4"/>
    <path d="M88 20 V88 H20" stroke-width="1.8"/>
    <path d="M88 60 C70 62 62 70 60 88" stroke-width="3"/>
    <path d="M88 40 C60 40 40 60 40 88" stroke-width="2.2"/>
    <path d="M60 88 C58 76 48 72 40 74 C32 76 32 86 40 86 C46 86 46 80 42 80" stroke-width="2.2"/>
    <path d="M88 60 C76 58 72 48 74 40 C76 32 86 32 86 40 C86 46 80 46 80 42" stroke-width="2.2"/>
    <path d="M96 12 C90 18 84 14 86 8" stroke-width="2.5"/>
    <path d="M12 96 C18 90 14 84 8 86" stroke-width="2.5"/>
  </g>
  <path d="M88 88 L78 78 M82 88 L88 82" stroke="#7A4A26" stroke-width="2.5" stroke-linecap="round"/>
  <circle cx="72" cy="72" r="5" fill="#7A4A26"/>
''')
planks=''.join(f'<rect x="8" y="{10+i*14}" width="284" height="13" fill="url(#w{i%2})"/>' for i in range(3))
write(G+'rankingsWood.svg',300,60,f'''  <rect x="4" y="6" width="292" height="48" rx="6" fill="{INK}"/>
  {planks}
  <g stroke="{INK}" stroke-width="1" opacity="0.5">
    <path d="M40 12 q20 3 40 0 M150 26 q25 3 50 0 M220 40 q15 2 30 0 M60 40 q20 2 40 0"/>
  </g>
  <g fill="#9AA3AD" stroke="{INK}" stroke-width="1.5">
    <rect x="0.8" y="2" width="18" height="56" rx="3"/><rect x="281.2" y="2" width="18" height="56" rx="3"/>
  </g>
  <g fill="#E9EEF2"><circle cx="9.8" cy="12" r="2.2"/><circle cx="9.8" cy="48" r="2.2"/><circle cx="290.2" cy="12" r="2.2"/><circle cx="290.2" cy="48" r="2.2"/></g>
''', lin('w0',[(0,'#B8804A'),(1,'#9C6535')])+lin('w1',[(0,'#A56B3C'),(1,'#8A5630')]))
write(G+'rankingsTitleNew.svg',160,48,f'''  <path d="M4 10 L20 10 L20 40 L4 40 L11 25 Z" fill="#B5841F" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>
  <path d="M156 10 L140 10 L140 40 L156 40 L149 25 Z" fill="#B5841F" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>
  <rect x="14" y="3" width="132" height="40" rx="6" fill="{INK}"/>
  <rect x="16.5" y="5.5" width="127" height="35" rx="4.5" fill="url(#g)"/>
  <rect x="20" y="9" width="120" height="28" rx="3" fill="#FFF8E6"/>
  <rect x="20" y="9" width="120" height="8" rx="3" fill="#FFFFFF" opacity="0.7"/>
''', lin('g',[(0,'#F7D774'),(1,'#B5841F')]))
# Waving banner behind the logo, with transparent margins for the wave filter.
write(G+'logoBgFlag.svg',320,120,f'''  <path d="M20 22 Q90 8 160 22 T300 22 L290 60 L300 98 Q230 84 160 98 T20 98 L30 60 Z" fill="{INK}"/>
  <path d="M26 26 Q92 13 160 26 T294 26 L285 60 L294 94 Q228 81 160 94 T26 94 L35 60 Z" fill="url(#red)"/>
  <path d="M30 36 Q94 24 160 36 T290 36" fill="none" stroke="#E7B83B" stroke-width="3"/>
  <path d="M30 84 Q94 72 160 84 T290 84" fill="none" stroke="#E7B83B" stroke-width="3"/>
  <path d="M40 44 Q100 34 160 44 T280 44 L280 52 Q220 42 160 52 T40 52 Z" fill="#FFFFFF" opacity="0.12"/>
''', lin('red',[(0,'#E8553A'),(1,'#8A1F12')]))
