from common import *
G='art/ui/'
def coin(id, s):
    k=s/32
    write(G+id+'.svg', s, s, f'''  <g transform="scale({k:g})">
  <circle cx="16" cy="16" r="15" fill="{INK}"/>
  <circle cx="16" cy="16" r="13.2" fill="url(#c)"/>
  <circle cx="16" cy="16" r="9.5" fill="none" stroke="#B5841F" stroke-width="1.6"/>
  <path d="M16 9.5 L17.9 13.8 L22.4 14.1 L18.9 17 L20 21.5 L16 19 L12 21.5 L13.1 17 L9.6 14.1 L14.1 13.8 Z" fill="#FFF2B0" stroke="#B5841F" stroke-width="0.8" stroke-linejoin="round"/>
  <path d="M7 11 A10 10 0 0 1 14 5.5" fill="none" stroke="#FFFFFF" stroke-width="1.6" stroke-linecap="round" opacity="0.7"/>
  </g>
''', lin('c',[(0,'#F7D774'),(0.6,'#E7B83B'),(1,'#C99526')]))
coin('coin',16); coin('coinBig',32)
write(G+'diamondBig.svg',32,32,'''  <path d="M9 4 H23 L30 12 L16 29 L2 12 Z" fill="#1D4777" stroke="#1D4777" stroke-width="2.5" stroke-linejoin="round"/>
  <path d="M9 4 H23 L30 12 L16 29 L2 12 Z" fill="#58A3FF"/>
  <path d="M2 12 H30 L16 29 Z" fill="#2F6DB5"/>
  <path d="M9 4 L12 12 L16 4 Z M16 4 L20 12 L23 4 Z" fill="#A8D0FF"/>
  <path d="M12 12 L16 29 L20 12 Z" fill="#4F93DB"/>
  <path d="M6 9 L9 5.5" stroke="#FFFFFF" stroke-width="1.5" stroke-linecap="round"/>
''')
# Power: two crossed swords.
def swords(fillBlade, fillHilt, outline, ow):
    one=f'''<g>
    <path d="M5 5 L8 4 L22 18 L19 21 L5 7 Z" fill="{fillBlade}" stroke="{outline}" stroke-width="{ow}" stroke-linejoin="round"/>
    <path d="M17 23 L23 17" stroke="{outline}" stroke-width="{ow+3.2}" stroke-linecap="round"/>
    <path d="M17 23 L23 17" stroke="{fillHilt}" stroke-width="3.2" stroke-linecap="round"/>
    <path d="M21.5 21.5 L26 26" stroke="{outline}" stroke-width="{ow+2.6}" stroke-linecap="round"/>
    <path d="M21.5 21.5 L26 26" stroke="{fillHilt}" stroke-width="2.6" stroke-linecap="round"/>
  </g>'''
    return f'  {one}\n  <g transform="matrix(-1 0 0 1 32 0)">{one}</g>\n'
write(G+'powerIcon.svg',32,32, swords('#E8EEF4','#E7B83B',INK,2))
write(G+'whitePowerIcon.svg',32,32, swords('#FFFFFF','#FFFFFF','#FFFFFF',0.01))
write(G+'powerIconWhiteBig.svg',64,64, '  <g transform="scale(2)">\n'+swords('#FFFFFF','#FFFFFF','#FFFFFF',0.01)+'  </g>\n')
write(G+'close_button.svg',32,32,f'''  <circle cx="16" cy="16" r="15" fill="{INK}"/>
  <circle cx="16" cy="16" r="13" fill="url(#r)"/>
  <path d="M6 12 A10 10 0 0 1 14 6" stroke="#FFFFFF" stroke-width="2" fill="none" stroke-linecap="round" opacity="0.45"/>
  <path d="M11 11 L21 21 M21 11 L11 21" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>
  <path d="M11 11 L21 21 M21 11 L11 21" stroke="#FFFFFF" stroke-width="3.4" stroke-linecap="round"/>
''', lin('r',[(0,'#E8553A'),(1,'#A82714')]))
write(G+'checkBoxEmpty.svg',24,24,f'''  <rect x="1" y="1" width="22" height="22" rx="5" fill="{INK}"/>
  <rect x="3" y="3" width="18" height="18" rx="3.5" fill="#FFF9E8"/>
  <rect x="3" y="3" width="18" height="4" rx="2" fill="#CFAF72" opacity="0.6"/>
''')
write(G+'checkBoxFilled.svg',24,24,f'''  <rect x="1" y="1" width="22" height="22" rx="5" fill="{INK}"/>
  <rect x="3" y="3" width="18" height="18" rx="3.5" fill="#FFF9E8"/>
  <path d="M6 12.5 L10.5 17 L19.5 5.5" fill="none" stroke="#2E6318" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>
  <path d="M6 12.5 L10.5 17 L19.5 5.5" fill="none" stroke="#7CC24A" stroke-width="2.6" stroke-linecap="round" stroke-linejoin="round"/>
''')
write(G+'buttonSelectedCheck.svg',24,24,f'''  <path d="M4 12.5 L9.5 18 L20.5 5" fill="none" stroke="{INK}" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>
  <path d="M4 12.5 L9.5 18 L20.5 5" fill="none" stroke="#7CC24A" stroke-width="3.2" stroke-linecap="round" stroke-linejoin="round"/>
''')
dots=''.join(f'<circle cx="{2+i*4}" cy="1" r="0.8"/>' for i in range(50))
write(G+'dotSeparatorBar.svg',200,2,f'  <g fill="{INK}">{dots}</g>\n')
# Seamless diagonal stripes, period 8 in both directions.
stripes=''.join(f'<path d="M{x} 0 L{x+4} 0 L{x+4-16} 16 L{x-16} 16 Z"/>' for x in range(0,40,8))
write(G+'buttonStripes.svg',16,16,f'  <g fill="#FFFFFF" opacity="0.16">{stripes}</g>\n')
write(G+'digitalInputBgPattern.svg',8,8,'''  <rect x="0" y="0" width="8" height="1" fill="#A47B4F" opacity="0.18"/>
  <rect x="0" y="4" width="8" height="1" fill="#A47B4F" opacity="0.1"/>
''')
write(G+'accordionBarOpenIcon.svg',24,24,f'''  <path d="M4 8 L12 17 L20 8" fill="none" stroke="{INK}" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>
  <path d="M4 8 L12 17 L20 8" fill="none" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" stroke-linejoin="round"/>
''')
write(G+'tutorialArrow.svg',48,48,f'''  <path d="M44 8 L22 30 L28 36 L6 42 L12 20 L18 26 L40 4 Z" fill="url(#a)" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>
  <path d="M41 7.5 L20 28.5" stroke="#FFFFFF" stroke-width="2" stroke-linecap="round" opacity="0.55"/>
''', lin('a',[(0,'#F7D774'),(1,'#E07A1F')]))
write(G+'loadingCircle.svg',32,32,''.join(
  f'  <circle cx="{16+11*__import__("math").cos(i*0.785398):.2f}" cy="{16+11*__import__("math").sin(i*0.785398):.2f}" r="{2+i*0.25:.2f}" fill="#FFFFFF" stroke="{INK}" stroke-width="1" opacity="{0.3+i*0.1:.2f}"/>\n' for i in range(8)))
