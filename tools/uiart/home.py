from common import *
import math
G='art/home/'
def roundButton(id, inner, light='#C48B57', base='#A56B3C', dark='#7A4A26', s=48):
    write(G+id+'.svg', s, s, f'''  <circle cx="24" cy="24" r="22.5" fill="{INK}"/>
  <circle cx="24" cy="24" r="20.5" fill="url(#f)"/>
  <circle cx="24" cy="24" r="17.5" fill="none" stroke="#E7B83B" stroke-width="1.6"/>
  <path d="M9 18 A16 16 0 0 1 22 7" stroke="#FFFFFF" stroke-width="2.5" fill="none" stroke-linecap="round" opacity="0.4"/>
{inner}''', lin('f',[(0,light),(0.5,base),(1,dark)]))
W='fill="#FFFFFF" stroke="%s" stroke-width="2" stroke-linejoin="round"'%INK
roundButton('menuHome', f'  <path d="M12 24 L24 13 L36 24 L32 24 L32 35 L27 35 L27 28 L21 28 L21 35 L16 35 L16 24 Z" {W}/>\n')
roundButton('menuProfile', f'  <circle cx="24" cy="19" r="6.5" {W}/>\n  <path d="M13 35 C13 27 18 25 24 25 C30 25 35 27 35 35 Z" {W}/>\n')
roundButton('menuSound', f'  <path d="M13 20 H18 L25 14 V34 L18 28 H13 Z" {W}/>\n  <path d="M29 19 Q32 24 29 29 M32 16 Q37 24 32 32" fill="none" stroke="{INK}" stroke-width="4.5" stroke-linecap="round"/>\n  <path d="M29 19 Q32 24 29 29 M32 16 Q37 24 32 32" fill="none" stroke="#FFFFFF" stroke-width="2" stroke-linecap="round"/>\n')
roundButton('menuMusic', f'  <path d="M19 16 L33 13 V29 A3.5 3 0 1 1 30 26.5 V18 L22 19.7 V32 A3.5 3 0 1 1 19 29.5 Z" {W}/>\n')
roundButton('menuRankings', f'  <path d="M17 13 H31 V19 C31 25 28 28 24 28 C20 28 17 25 17 19 Z" {W}/>\n  <path d="M17 15 H13 C13 20 15 22 18 22 M31 15 H35 C35 20 33 22 30 22" fill="none" stroke="{INK}" stroke-width="2"/>\n  <path d="M22 28 H26 V31 H29 V35 H19 V31 H22 Z" {W}/>\n')
roundButton('menuLanguage', f'''  <circle cx="24" cy="24" r="11" {W}/>
  <path d="M13 24 H35 M24 13 C19 18 19 30 24 35 C29 30 29 18 24 13 M15 18 H33 M15 30 H33" fill="none" stroke="{INK}" stroke-width="1.5"/>
''')
write(G+'stopSoundIcon.svg',48,48,f'''  <circle cx="24" cy="24" r="17" fill="none" stroke="{INK}" stroke-width="7"/>
  <path d="M12 36 L36 12" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>
  <circle cx="24" cy="24" r="17" fill="none" stroke="#E8553A" stroke-width="4"/>
  <path d="M12 36 L36 12" stroke="#E8553A" stroke-width="4" stroke-linecap="round"/>
''')
write(G+'profileBackButton.svg',40,40,f'''  <circle cx="20" cy="20" r="18.5" fill="{INK}"/>
  <circle cx="20" cy="20" r="16.5" fill="url(#f)"/>
  <path d="M22 11 L12 19 L22 27 V22 C27 22 30 24 31 29 C31 21 27 16 22 16 Z" fill="#FFFFFF" stroke="{INK}" stroke-width="1.8" stroke-linejoin="round"/>
''', lin('f',[(0,'#7DB4EC'),(1,'#2F6DB5')]))
heart='M24 40 C10 30 5 22 5 15 C5 9 10 5 15 5 C19 5 22 7 24 11 C26 7 29 5 33 5 C38 5 43 9 43 15 C43 22 38 30 24 40 Z'
write(G+'heartButton.svg',48,48,f'''  <path d="{heart}" transform="translate(0 2)" fill="{INK}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>
  <path d="{heart}" transform="translate(0 2)" fill="url(#h)"/>
  <path d="M10 14 C10 10 13 9 16 9" transform="translate(0 2)" stroke="#FFFFFF" stroke-width="2.5" fill="none" stroke-linecap="round" opacity="0.7"/>
  <circle cx="36" cy="36" r="9" fill="#7CC24A" stroke="{INK}" stroke-width="2"/>
  <path d="M36 31 V41 M31 36 H41" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round"/>
''', lin('h',[(0,'#F2735A'),(1,'#B8261A')]))
write(G+'quill.svg',40,64,f'''  <path d="M34 3 C20 8 10 24 9 44 L13 46 C20 30 28 18 34 3 Z" fill="#FFFFFF" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>
  <path d="M34 3 C26 14 18 28 11 45" fill="none" stroke="#CFAF72" stroke-width="1.5"/>
  <path d="M16 24 L11 21 M19 18 L14 14 M14 31 L9 29" stroke="{INK}" stroke-width="1.2"/>
  <path d="M9 44 L6 60 L13 46 Z" fill="#4A2C17" stroke="{INK}" stroke-width="1.5" stroke-linejoin="round"/>
''')
write(G+'promoBut.svg',120,80,f'''  <path d="M10 14 H110 L102 40 L110 66 H10 L18 40 Z" fill="{INK}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>
  <path d="M14 17 H105 L98.5 40 L105 63 H14 L20.5 40 Z" fill="url(#p)"/>
  <path d="M14 17 H105 L102 27 H17 Z" fill="#FFFFFF" opacity="0.25"/>
  <circle cx="104" cy="14" r="11" fill="#F7D774" stroke="{INK}" stroke-width="2"/>
  <path d="M104 7 L106 12 L111 12.5 L107 15.5 L108.5 20.5 L104 17.5 L99.5 20.5 L101 15.5 L97 12.5 L102 12 Z" fill="#E07A1F"/>
''', lin('p',[(0,'#C24FD6'),(1,'#7A1F8A')]))
write(G+'facebookCoinReward.svg',64,64,f'''  <circle cx="32" cy="32" r="30" fill="{INK}"/>
  <circle cx="32" cy="32" r="27.5" fill="url(#c)"/>
  <circle cx="32" cy="32" r="21" fill="#8A5A0E" stroke="#6E4508" stroke-width="2"/>
  <circle cx="32" cy="33" r="19" fill="#9C6A12"/>
  <path d="M12 22 A22 22 0 0 1 26 9" fill="none" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" opacity="0.6"/>
''', lin('c',[(0,'#F7D774'),(1,'#B5841F')]))
write(G+'header.svg',160,40,f'''  <rect x="18" y="6" width="138" height="28" rx="14" fill="{INK}"/>
  <rect x="20.5" y="8.5" width="133" height="23" rx="11.5" fill="url(#w)"/>
  <rect x="28" y="10" width="120" height="5" rx="2.5" fill="#FFFFFF" opacity="0.18"/>
  <circle cx="20" cy="20" r="18" fill="{INK}"/>
  <circle cx="20" cy="20" r="15.5" fill="url(#c)"/>
  <circle cx="20" cy="20" r="10.5" fill="none" stroke="#B5841F" stroke-width="1.6"/>
  <path d="M20 13 L21.9 17.3 L26.4 17.6 L22.9 20.5 L24 25 L20 22.5 L16 25 L17.1 20.5 L13.6 17.6 L18.1 17.3 Z" fill="#FFF2B0"/>
''', lin('w',[(0,'#6A3F20'),(1,'#3A2212')])+lin('c',[(0,'#F7D774'),(1,'#C99526')]))
write(G+'headerBuyButton.svg',32,32,f'''  <circle cx="16" cy="16" r="14.5" fill="{INK}"/>
  <circle cx="16" cy="16" r="12.5" fill="url(#g)"/>
  <path d="M16 9 V23 M9 16 H23" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round"/>
''', lin('g',[(0,'#A3DB74'),(1,'#4E9A2C')]))
write(G+'DropDownMenuBG.svg',100,160,f'''  <rect x="0.75" y="0.75" width="98.5" height="158.5" rx="6" fill="{INK}"/>
  <rect x="2.5" y="2.5" width="95" height="155" rx="4.5" fill="#F6E7C1"/>
  <rect x="2.5" y="2.5" width="95" height="155" rx="4.5" fill="none" stroke="#CFAF72" stroke-width="3"/>
''')
write(G+'purchasePriceUnder.svg',80,28,f'''  <rect x="1" y="1" width="78" height="26" rx="13" fill="{INK}"/>
  <rect x="3" y="3" width="74" height="22" rx="11" fill="url(#g)"/>
  <rect x="8" y="4.5" width="64" height="5" rx="2.5" fill="#FFFFFF" opacity="0.3"/>
''', lin('g',[(0,'#7DB4EC'),(1,'#1D4777')]))
# Gold for the shop's packages, growing with the amount.
def coinAt(x, y, r=7):
    return f'<g><ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r*0.45:.2f}" fill="#B5841F" stroke="{INK}" stroke-width="1.2"/><ellipse cx="{x}" cy="{y-1.5}" rx="{r}" ry="{r*0.45:.2f}" fill="#F7D774" stroke="{INK}" stroke-width="1.2"/></g>'
def stack(x, base, n, r=7):
    return ''.join(coinAt(x, base-i*3, r) for i in range(n))
piles={
 1: stack(40,48,3)+stack(52,50,2),
 2: stack(30,50,4)+stack(44,50,6)+stack(57,50,3),
 3: stack(22,52,5)+stack(36,52,8)+stack(50,52,10)+stack(62,52,6),
}
for k,v in piles.items():
    write(G+f'purchaseAmount{k}.svg',80,64,'  '+v+'\n')
bag=f'''<path d="M28 22 C18 30 14 44 20 54 C26 60 54 60 60 54 C66 44 62 30 52 22 Z" fill="url(#bag)" stroke="{INK}" stroke-width="2.2" stroke-linejoin="round"/>
  <path d="M30 22 L26 12 L34 15 L40 10 L46 15 L54 12 L50 22 Z" fill="#C9A27A" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>
  <path d="M28 22 H52" stroke="#8A1F12" stroke-width="3"/>
  <circle cx="40" cy="40" r="8" fill="#F7D774" stroke="#B5841F" stroke-width="1.5"/>'''
write(G+'purchaseAmount4.svg',80,64,'  '+stack(16,58,4,6)+stack(66,58,5,6)+bag+'\n', lin('bag',[(0,'#D7B994'),(1,'#8E6A40')]))
def chest(over):
    c=f'''<rect x="12" y="30" width="56" height="28" rx="3" fill="url(#wood)" stroke="{INK}" stroke-width="2.2"/>
  <path d="M12 30 C12 14 68 14 68 30 Z" fill="url(#wood)" stroke="{INK}" stroke-width="2.2" transform="translate(0 {-10 if over else 0}) rotate({-18 if over else 0} 12 30)"/>
  <rect x="12" y="36" width="56" height="4" fill="#E7B83B" stroke="{INK}" stroke-width="1"/>
  <rect x="36" y="34" width="8" height="10" rx="1.5" fill="#E7B83B" stroke="{INK}" stroke-width="1.5"/>'''
    if over:
        c=c.replace('<rect x="12" y="36"', stack(22,32,3,6)+stack(34,30,5,6)+stack(46,31,4,6)+stack(58,32,3,6)+'<rect x="12" y="36"')
        c+=stack(6,60,4,5)+stack(74,60,3,5)
    return c
write(G+'purchaseAmount5.svg',80,64,'  '+chest(False)+'\n',lin('wood',[(0,'#B8804A'),(1,'#7A4A26')]))
write(G+'purchaseAmount6.svg',80,64,'  '+chest(True)+'\n',lin('wood',[(0,'#B8804A'),(1,'#7A4A26')]))
