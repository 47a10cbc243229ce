from common import *
G='art/home/'
SK='#F2C79A'; SKD='#D9A574'
def knight(tabard, tabardDark, plume, mirror):
    t=' transform="matrix(-1 0 0 1 120 0)"' if mirror else ''
    return f'''  <g{t} stroke="{INK}" stroke-width="2.5" stroke-linejoin="round" stroke-linecap="round">
    <ellipse cx="60" cy="196" rx="40" ry="5" fill="#000000" opacity="0.2" stroke="none"/>
    <path d="M44 150 L42 192 H56 L58 150 Z M64 150 L66 192 H80 L76 150 Z" fill="#9AA3AD"/>
    <path d="M40 192 H58 V197 H38 Z M64 192 H82 V197 H62 Z" fill="#5E5A54"/>
    <path d="M36 82 Q60 72 84 82 L88 150 Q60 160 32 150 Z" fill="#C8CFD6"/>
    <path d="M40 90 Q60 84 80 90 L82 154 Q60 162 38 154 Z" fill="url(#tab)"/>
    <path d="M60 100 L66 112 L60 128 L54 112 Z" fill="#F7D774" stroke-width="1.8"/>
    <path d="M38 120 H82" stroke="{tabardDark}" stroke-width="5"/>
    <path d="M38 120 H82" stroke="#7A4A26" stroke-width="2.5"/>
    <path d="M86 86 Q100 100 96 124" fill="none" stroke-width="11"/>
    <path d="M86 86 Q100 100 96 124" fill="none" stroke="#C8CFD6" stroke-width="6.5"/>
    <path d="M93 126 L100 126 L99 40 L96 34 L93 40 Z" fill="#E8EEF4"/>
    <path d="M88 126 H105" stroke-width="5"/><path d="M88 126 H105" stroke="#E7B83B" stroke-width="2.5"/>
    <path d="M96 128 V140" stroke-width="5"/><path d="M96 128 V140" stroke="#7A4A26" stroke-width="2.5"/>
    <circle cx="96.5" cy="142" r="3.5" fill="#E7B83B"/>
    <circle cx="96.5" cy="124" r="6" fill="#C8CFD6"/>
    <path d="M16 96 H48 V122 C48 138 36 146 32 148 C28 146 16 138 16 122 Z" fill="url(#sh)"/>
    <path d="M32 100 V142 M19 118 H45" stroke="#F7D774" stroke-width="3.5"/>
    <path d="M42 36 C42 18 78 18 78 36 L80 66 Q60 76 40 66 Z" fill="#C8CFD6"/>
    <path d="M46 46 H74 V52 H46 Z" fill="#2B1A0E"/>
    <path d="M60 40 V66" stroke-width="2"/>
    <path d="M48 30 Q52 22 60 22" fill="none" stroke="#FFFFFF" stroke-width="3" opacity="0.7"/>
    <path d="M60 20 C56 8 64 2 76 4 C70 8 72 14 66 20 Z" fill="{plume}"/>
    <path d="M40 66 Q60 76 80 66 L82 76 Q60 86 38 76 Z" fill="#9AA3AD"/>
  </g>
'''
defs=lambda c1,c2: lin('tab',[(0,c1),(1,c2)])+lin('sh',[(0,c1),(1,c2)])
write(G+'leftKnight.svg',120,200,knight('#2F6DB5','#1D4777','#E8553A',False),defs('#4F93DB','#1D4777'))
write(G+'rightKnight.svg',120,200,knight('#C8321E','#8A1F12','#F7D774',True),defs('#E8553A','#8A1F12'))

def bust(body, head, hat, extra=''):
    return f'''  <g stroke="{INK}" stroke-width="2.5" stroke-linejoin="round" stroke-linecap="round">
    <path d="M8 110 C8 80 24 70 45 70 C66 70 82 80 82 110 Z" fill="{body}"/>
{head}
{hat}
{extra}
  </g>
'''
face=f'''    <ellipse cx="45" cy="50" rx="18" ry="20" fill="{SK}"/>
    <circle cx="38" cy="48" r="2.2" fill="{INK}" stroke="none"/><circle cx="52" cy="48" r="2.2" fill="{INK}" stroke="none"/>
    <path d="M40 58 Q45 62 50 58" fill="none" stroke-width="2"/>
    <ellipse cx="33" cy="55" rx="3" ry="2" fill="#E8553A" opacity="0.35" stroke="none"/><ellipse cx="57" cy="55" rx="3" ry="2" fill="#E8553A" opacity="0.35" stroke="none"/>'''
# char1: wizard
write(G+'char1.svg',90,110, bust('#2F6DB5', face+'\n    <path d="M28 56 C30 84 40 94 45 98 C50 94 60 84 62 56 Q54 64 45 62 Q36 64 28 56 Z" fill="#FFFFFF"/>',
  '    <path d="M22 36 L45 0 L68 36 Z" fill="#1D4777"/>\n    <path d="M18 36 Q45 44 72 36 Q45 30 18 36 Z" fill="#1D4777"/>\n    <path d="M40 18 l2 4 l4 0 l-3 3 l1 4 l-4 -2 l-4 2 l1 -4 l-3 -3 l4 0 Z" fill="#F7D774" stroke-width="1"/>'))
# char2: princess
write(G+'char2.svg',90,110, bust('#C43AEC',
  '    <path d="M24 50 C22 30 68 30 66 50 L70 80 Q60 72 58 60 L32 60 Q30 72 20 80 Z" fill="#F7D774"/>\n'+face,
  '    <path d="M30 32 L32 18 L38 26 L45 14 L52 26 L58 18 L60 32 Z" fill="#E7B83B"/>\n    <circle cx="45" cy="24" r="2.5" fill="#E8553A" stroke-width="1"/>',
  '    <path d="M30 76 Q45 86 60 76" fill="none" stroke="#F7D774" stroke-width="3"/>'))
# char3: knight
write(G+'char3.svg',90,110, bust('#9AA3AD',
  f'    <path d="M25 40 C25 18 65 18 65 40 L66 70 Q45 80 24 70 Z" fill="#C8CFD6"/>\n    <path d="M30 46 H60 V52 H30 Z" fill="#2B1A0E"/>\n    <path d="M45 40 V70" stroke-width="2"/>\n    <path d="M32 28 Q36 22 45 22" fill="none" stroke="#FFFFFF" stroke-width="3" opacity="0.7"/>',
  '    <path d="M45 20 C42 8 50 2 62 4 C56 8 58 14 52 20 Z" fill="#E8553A"/>',
  '    <path d="M30 82 H60 V104 H30 Z" fill="#C8321E"/>\n    <path d="M45 84 V102 M34 92 H56" stroke="#F7D774" stroke-width="3"/>'))
# char4: archer in a green hood
write(G+'char4.svg',90,110, bust('#4E9A2C', face,
  '    <path d="M22 56 C18 26 34 16 45 14 C56 16 72 26 68 56 C64 40 58 34 45 34 C32 34 26 40 22 56 Z" fill="#2E6318"/>\n    <path d="M60 18 L72 6 L70 22 Z" fill="#2E6318"/>',
  '    <path d="M70 64 L80 14" stroke="#9C6535" stroke-width="3"/>\n    <path d="M80 14 L76 8 L84 10 Z" fill="#9AA3AD" stroke-width="1.5"/>\n    <path d="M20 80 L70 74" stroke="#7A4A26" stroke-width="3"/>'))
