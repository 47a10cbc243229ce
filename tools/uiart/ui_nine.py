from common import *
G='art/ui/'
def button(id, light, base, dark, outline, w=39, h=39, r=7, flip=False, gloss=0.28, rel=G):
    defs=lin('f',[(0,light),(0.5,base),(1,dark)])
    body=f'''  <g{' transform="matrix(1 0 0 -1 0 %g)"'%h if flip else ''}>
  <rect x="0.5" y="0.5" width="{w-1:g}" height="{h-1:g}" rx="{r}" fill="{outline}"/>
  <rect x="2" y="2" width="{w-4:g}" height="{h-4:g}" rx="{r-1.5}" fill="url(#f)"/>
  <rect x="3.5" y="3" width="{w-7:g}" height="{h*0.3:g}" rx="{max(r-3,2)}" fill="#FFFFFF" opacity="{gloss}"/>
  <rect x="2" y="{h-8:g}" width="{w-4:g}" height="6" rx="{r-1.5}" fill="{dark}" opacity="0.5"/>
  </g>
'''
    write(rel+id+'.svg', w, h, body, defs)
button('BaseButtonBlue','#7DB4EC','#4F93DB','#2F6DB5','#1D4777')
button('BaseButtonGreen','#A3DB74','#7CC24A','#4E9A2C','#2E6318')
button('BaseButtonRed','#F28A6E','#E8553A','#C8321E','#8A1F12')
button('BaseButtonSepia','#D7B994','#BC9468','#A47B4F','#5E3F22')
button('BaseButtonDisabled','#C9C4BC','#ABA59C','#8E887E','#5E5A54')
button('BaseButtonWhite','#FFFFFF','#F7F7F7','#E4E4E4','#BDBDBD', gloss=0.5)
button('InvertedBaseButtonWhite','#FFFFFF','#F7F7F7','#E4E4E4','#BDBDBD', flip=True, gloss=0.5)
button('YesButton','#F4FBE6','#DDF0C0','#BFE09A','#336F0E', gloss=0.5)
button('NoButton','#FFF1E4','#FBD6BA','#F2B58F','#AB3304', gloss=0.5)
button('accordionBarInactive','#C48B57','#A56B3C','#7A4A26','#4A2C17', gloss=0.2)
button('accordionBarActive','#F6B462','#EC9437','#D06A12','#7A3C08', gloss=0.25)
# white option texts, Enter and prompt labels read on it
button('MultipleChoiceBg','#5AA7B7','#2F8396','#1F6274','#123E4A', gloss=0.3)
button('AnswerInputBg','#E3C78E','#CFAF72','#A98451','#4A2C17', gloss=0.3)
button('categoryLockedButton','#B5BDC6','#959FAA','#6B7580','#3F464E', gloss=0.25)
button('categoryActive','#F7B94A','#E99526','#C4720E','#6E3C06', gloss=0.3)
button('UnlockedCat','#9BD666','#74BC43','#4E9A2C','#2A5A14', gloss=0.3)
# mask: only the alpha of the button outline counts
write(G+'accordionContentBg.svg',39,39,'  <rect x="0.5" y="0.5" width="38" height="38" rx="7" fill="#FFFFFF"/>\n')
def panel(id, fill, edge, outline, w=39, h=39, r=7, inner=True):
    defs=lin('p',[(0,fill),(1,edge)])
    body=f'''  <rect x="0.5" y="0.5" width="{w-1:g}" height="{h-1:g}" rx="{r}" fill="{outline}"/>
  <rect x="2" y="2" width="{w-4:g}" height="{h-4:g}" rx="{r-1.5}" fill="url(#p)"/>
'''
    if inner:
        body+=f'  <rect x="4.5" y="4.5" width="{w-9:g}" height="{h-9:g}" rx="{r-3}" fill="none" stroke="{outline}" stroke-width="0.8" opacity="0.45"/>\n'
    write(G+id+'.svg', w, h, body, defs)
panel('accordionContentBg2','#EFDDAE','#E2C88D','#8A5B2E')
panel('tutorialBg','#FBF0D2','#F0DDAE','#7A4A26')
panel('categorySelectBg','#FBF1D8','#EEDCAF','#B08A55', inner=False)
# timer track / fold-out: dark inset
write(G+'TimerBg.svg',39,39,'''  <rect x="0.5" y="0.5" width="38" height="38" rx="7" fill="#7A4A26"/>
  <rect x="2" y="2" width="35" height="35" rx="5.5" fill="#3A2212" opacity="0.92"/>
  <rect x="2" y="2" width="35" height="5" rx="2.5" fill="#000000" opacity="0.25"/>
''')
# inner frame for typed digits (white): dark inset
write(G+'AnswerInputTextBg.svg',39,39,'''  <rect x="0.5" y="0.5" width="38" height="38" rx="7" fill="#123E4A"/>
  <rect x="2" y="2" width="35" height="35" rx="5.5" fill="#1B4F5D"/>
  <rect x="2" y="2" width="35" height="6" rx="3" fill="#000000" opacity="0.3"/>
''')
# percentage bar: flat left edge (no cap), round right end
write(G+'MultipleChoicePercentage.svg',30,39,'''  <path d="M0 3 H22 A7 7 0 0 1 29 10 V29 A7 7 0 0 1 22 36 H0 Z" fill="#2F6DB5" opacity="0.45"/>
  <path d="M0 3 H22 A7 7 0 0 1 29 10 V13 H0 Z" fill="#FFFFFF" opacity="0.25"/>
''')
write(G+'text_input_bg.svg',131,22,'''  <rect x="0.5" y="0.5" width="130" height="21" rx="5" fill="#7A4A26"/>
  <rect x="2" y="2" width="127" height="18" rx="4" fill="#FFFDF5"/>
  <rect x="2" y="2" width="127" height="4" rx="2" fill="#CFAF72" opacity="0.5"/>
''')
write(G+'textInputBg.svg',101,27,'''  <rect x="0.5" y="0.5" width="100" height="26" rx="10" fill="#CFAF72"/>
  <rect x="2" y="2" width="97" height="23" rx="8.5" fill="#3A2212"/>
  <rect x="2" y="2" width="97" height="5" rx="2.5" fill="#000000" opacity="0.3"/>
''')
write(G+'vScrollBar.svg',14,17,'''  <rect x="1" y="1" width="12" height="15" rx="4" fill="#4A2C17"/>
  <rect x="2.5" y="2.5" width="9" height="12" rx="3" fill="#B07443"/>
  <rect x="3" y="4" width="2.5" height="9" rx="1.2" fill="#FFFFFF" opacity="0.3"/>
''')
write(G+'vScrollBarBg.svg',14,17,'''  <rect x="1" y="1" width="12" height="15" rx="4" fill="#4A2C17" opacity="0.35"/>
''')
write(G+'BaseButtonOrange.svg',101,28,'''  <rect x="0.5" y="0.5" width="100" height="27" rx="2" fill="#8A3E08"/>
  <rect x="1.5" y="1.5" width="98" height="25" rx="1.5" fill="url(#o)"/>
  <rect x="1.5" y="1.5" width="98" height="6" fill="#FFFFFF" opacity="0.25"/>
''', lin('o',[(0,'#F39A4A'),(0.5,'#E07A1F'),(1,'#B85E10')]))
write(G+'SquareButtonActive.svg',100,40,'''  <rect x="0" y="0" width="98" height="38.5" fill="#F7D774" opacity="0.85"/>
  <rect x="0" y="38" width="98" height="2" fill="#B5841F"/>
  <rect x="97.5" y="0" width="2.5" height="40" fill="#B5841F"/>
''')
write(G+'rankingRowBg.svg',34,34,'  <rect x="0.5" y="0.5" width="33" height="33" rx="4" fill="#FFFFFF" opacity="0.4"/>\n')
