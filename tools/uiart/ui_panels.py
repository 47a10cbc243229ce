from common import *
G='art/ui/'
# Large paper panel, corners 35 pt: wooden frame with gold studs around parchment.
write(G+'profileBg.svg',512,344,'''  <rect x="1.5" y="1.5" width="509" height="341" rx="22" fill="#4A2C17"/>
  <rect x="4" y="4" width="504" height="336" rx="20" fill="url(#wood)"/>
  <rect x="7" y="7" width="498" height="3" rx="1.5" fill="#FFFFFF" opacity="0.18"/>
  <rect x="16" y="16" width="480" height="312" rx="12" fill="#4A2C17"/>
  <rect x="18.5" y="18.5" width="475" height="307" rx="10" fill="url(#paper)"/>
  <rect x="18.5" y="18.5" width="475" height="307" rx="10" fill="none" stroke="#CFAF72" stroke-width="5" opacity="0.6"/>
  <g fill="#E7B83B" stroke="#4A2C17" stroke-width="1.2">
    <circle cx="10" cy="10" r="3.2"/><circle cx="502" cy="10" r="3.2"/>
    <circle cx="10" cy="334" r="3.2"/><circle cx="502" cy="334" r="3.2"/>
  </g>
''', lin('wood',[(0,'#B8804A'),(0.5,'#9C6535'),(1,'#7A4A26')])+lin('paper',[(0,'#F9EDCD'),(1,'#F1DFB2')]))
# Tall paper sheet with rolled edges (also the alert background).
alert=open(ROOT+'/embedded/AlertBg.svg').read()
open(ROOT+'/'+G+'rankingsBackground.svg','w').write(alert.replace('<!-- Paper sheet: stretch band x 24.5..82.5, y 5.5..198.5; rolled edges left and right. -->','<!-- Paper sheet with rolled edges left and right. -->'))
# Paper scroll rolled down: rollers at top and bottom, paper between; borders 60 / 24.
write(G+'scroll0.svg',164,139,'''  <rect x="14" y="10" width="136" height="119" fill="#4A2C17"/>
  <rect x="16.5" y="12" width="131" height="115" fill="url(#paper)"/>
  <rect x="16.5" y="12" width="8" height="115" fill="#E2C88D"/>
  <rect x="139.5" y="12" width="8" height="115" fill="#E2C88D"/>
  <g>
    <rect x="4" y="2" width="156" height="20" rx="10" fill="#4A2C17"/>
    <rect x="6" y="4" width="152" height="16" rx="8" fill="url(#roll)"/>
    <rect x="9" y="6" width="146" height="3.5" rx="1.7" fill="#FFFFFF" opacity="0.4"/>
    <rect x="4" y="117" width="156" height="20" rx="10" fill="#4A2C17"/>
    <rect x="6" y="119" width="152" height="16" rx="8" fill="url(#roll)"/>
    <rect x="9" y="121" width="146" height="3.5" rx="1.7" fill="#FFFFFF" opacity="0.4"/>
  </g>
  <g fill="#E7B83B" stroke="#4A2C17" stroke-width="1.5">
    <rect x="0.8" y="4" width="7" height="16" rx="3"/><rect x="156.2" y="4" width="7" height="16" rx="3"/>
    <rect x="0.8" y="119" width="7" height="16" rx="3"/><rect x="156.2" y="119" width="7" height="16" rx="3"/>
  </g>
''', lin('paper',[(0,'#F9EDCD'),(1,'#F1DFB2')])+lin('roll',[(0,'#F6E7C1'),(0.5,'#CFAF72'),(1,'#A47B4F')]))
# Ribbon plate lying on the scroll; ends 41 pt, no top cap. Label is red: light ribbon.
write(G+'phoneRankingsButton.svg',102,70,'''  <path d="M2 30 L22 30 L22 64 L2 64 L11 47 Z" fill="#8A1F12" stroke="#4A2C17" stroke-width="2" stroke-linejoin="round"/>
  <path d="M100 30 L80 30 L80 64 L100 64 L91 47 Z" fill="#8A1F12" stroke="#4A2C17" stroke-width="2" stroke-linejoin="round"/>
  <path d="M22 56 L30 64 L30 56 Z M80 56 L72 64 L72 56 Z" fill="#4A2C17"/>
  <rect x="16" y="6" width="70" height="52" fill="#4A2C17"/>
  <rect x="18" y="8" width="66" height="48" fill="url(#rib)"/>
  <rect x="18" y="8" width="66" height="10" fill="#FFFFFF" opacity="0.35"/>
  <rect x="18" y="50" width="66" height="6" fill="#CFAF72" opacity="0.6"/>
''', lin('rib',[(0,'#FFF8E6'),(1,'#EAD6A4')]))
# Band for the local player's own row.
# A light plate, so the red name and power and the brown rank on it read well; gold rims in the
# top and bottom 3 points, outside the stretched centre.
write(G+'PlayerProfileBg.svg',195,101,'''  <rect x="0" y="0" width="195" height="101" rx="3" fill="url(#pb)"/>
  <rect x="0" y="0" width="195" height="2.5" fill="#E7B83B"/>
  <rect x="0" y="98.5" width="195" height="2.5" fill="#B5841F"/>
''', lin('pb',[(0,'#FFF6DE'),(1,'#EFDCAE')]))
# End-of-battle buttons: 1 points left (back), 2 points right (play again).
def arrow_button(id, light, base, dark, outline, left):
    path='M18.5 1 H80.5 A1.5 1.5 0 0 1 82 2.5 V26.5 A1.5 1.5 0 0 1 80.5 28 H18.5 L1.5 14.5 Z'
    inner='M19 3 H79.5 V26 H19 L4.5 14.5 Z'
    t=' transform="matrix(-1 0 0 1 82 0)"' if not left else ''
    write(G+id+'.svg',82,29,f'''  <g{t}>
  <path d="{path}" fill="{outline}" stroke="{outline}" stroke-width="1" stroke-linejoin="round"/>
  <path d="{inner}" fill="url(#f)"/>
  <path d="M19 3 H79.5 V10 H9.5 Z" fill="#FFFFFF" opacity="0.28"/>
  </g>
''', lin('f',[(0,light),(0.5,base),(1,dark)]))
arrow_button('battleEndButton1','#7DB4EC','#4F93DB','#2F6DB5','#1D4777', True)
arrow_button('battleEndButton2','#A3DB74','#7CC24A','#4E9A2C','#2E6318', False)
# Question panel: a wide parchment banner with rolled ends (58 pt each), no top cap.
write(G+'questionBg.svg',478,126,'''  <rect x="40" y="4" width="398" height="118" fill="#4A2C17"/>
  <rect x="42" y="6.5" width="394" height="113" fill="url(#paper)"/>
  <rect x="42" y="6.5" width="394" height="4" fill="#FFFFFF" opacity="0.5"/>
  <rect x="42" y="112" width="394" height="7.5" fill="#CFAF72" opacity="0.55"/>
  <g>
    <rect x="4" y="0.5" width="44" height="125" rx="14" fill="#4A2C17"/>
    <rect x="6.5" y="3" width="39" height="120" rx="12" fill="url(#rollL)"/>
    <rect x="430" y="0.5" width="44" height="125" rx="14" fill="#4A2C17"/>
    <rect x="432.5" y="3" width="39" height="120" rx="12" fill="url(#rollR)"/>
    <rect x="14" y="6" width="5" height="114" rx="2.5" fill="#FFFFFF" opacity="0.35"/>
    <rect x="440" y="6" width="5" height="114" rx="2.5" fill="#FFFFFF" opacity="0.35"/>
    <circle cx="26" cy="63" r="7" fill="#E7B83B" stroke="#4A2C17" stroke-width="2"/>
    <circle cx="452" cy="63" r="7" fill="#E7B83B" stroke="#4A2C17" stroke-width="2"/>
  </g>
''', lin('paper',[(0,'#FBF1D6'),(1,'#F2E0B4')])+lin('rollL',[(0,'#A47B4F'),(0.4,'#F6E7C1'),(1,'#CFAF72')],1,0)+lin('rollR',[(0,'#CFAF72'),(0.6,'#F6E7C1'),(1,'#A47B4F')],1,0))
write(G+'questAuthorBg.svg',62,33,'''  <rect x="0.5" y="0.5" width="61" height="32" rx="8" fill="#7A4A26"/>
  <rect x="2" y="2" width="58" height="29" rx="6.5" fill="#E9D3A0"/>
  <rect x="3.5" y="3" width="55" height="8" rx="4" fill="#FFFFFF" opacity="0.35"/>
''')
write(G+'questionScroll.svg',60,43,'''  <rect x="12" y="4" width="36" height="35" fill="#4A2C17"/>
  <rect x="13" y="6" width="34" height="31" fill="#F6E7C1"/>
  <rect x="13" y="6" width="34" height="4" fill="#FFFFFF" opacity="0.5"/>
  <rect x="1.5" y="0.5" width="16" height="42" rx="6" fill="#4A2C17"/>
  <rect x="3.5" y="2.5" width="12" height="38" rx="5" fill="url(#roll)"/>
  <rect x="42.5" y="0.5" width="16" height="42" rx="6" fill="#4A2C17"/>
  <rect x="44.5" y="2.5" width="12" height="38" rx="5" fill="url(#roll)"/>
''', lin('roll',[(0,'#A47B4F'),(0.45,'#F6E7C1'),(1,'#CFAF72')],1,0))
