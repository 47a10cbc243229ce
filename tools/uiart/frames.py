from common import *
G='art/ui/'
def windowed(id, w, h, win, extra='', fill='#F4F4F4', edge='#C9C9C9', shape=None, r=6):
    # A frame plate with a transparent window (x, y, w, h) cut out by an even-odd path.
    x,y,ww,hh=win
    outer=shape or f'M{r} 0 H{w-r} A{r} {r} 0 0 1 {w} {r} V{h-r} A{r} {r} 0 0 1 {w-r} {h} H{r} A{r} {r} 0 0 1 0 {h-r} V{r} A{r} {r} 0 0 1 {r} 0 Z'
    hole=f'M{x} {y} H{x+ww} V{y+hh} H{x} Z'
    write(G+id+'.svg', w, h, f'''  <path d="{outer} {hole}" fill-rule="evenodd" fill="url(#f)" stroke="{edge}" stroke-width="1.5"/>
  <rect x="{x}" y="{y}" width="{ww}" height="{hh}" fill="none" stroke="{edge}" stroke-width="1.5"/>
{extra}''', lin('f',[(0,'#FFFFFF'),(1,fill)]))
# Conquest player panel frame with a points band (tinted): window 0.777 w square at (0.107 w, 0.118 h).
w,h=60,80
windowed('playerPanelPortraitBg',w,h,(6.42,9.44,46.62,42.56),
  f'  <rect x="6.42" y="52" width="46.62" height="24" rx="3" fill="#FFFFFF" stroke="#C9C9C9" stroke-width="1.2"/>\n  <rect x="8" y="53.5" width="43.5" height="6" rx="2" fill="#E6E6E6"/>\n')
windowed('playerPanelPortraitBgNoPts',60,61,(6.42,7.2,46.62,46.62))
# Square picture frames (the picture lies above them).
def plate(id, w, inset, light, base, dark, outline, tint=False):
    write(G+id+'.svg', w, w, f'''  <rect x="0.75" y="0.75" width="{w-1.5}" height="{w-1.5}" rx="7" fill="{outline}"/>
  <rect x="2.5" y="2.5" width="{w-5}" height="{w-5}" rx="5.5" fill="url(#f)"/>
  <rect x="{inset-1.5}" y="{inset-1.5}" width="{w-2*inset+3}" height="{w-2*inset+3}" rx="2" fill="{dark}"/>
  <rect x="4" y="4" width="{w-8}" height="5" rx="2.5" fill="#FFFFFF" opacity="0.35"/>
''', lin('f',[(0,light),(0.5,base),(1,dark)]))
plate('profilePicBg',60,10,'#C48B57','#A56B3C','#7A4A26',INK)
plate('profilePicBgGold',60,7.44,'#FFF0A8','#E7B83B','#B5841F','#7A4E08')
plate('whiteProfileBg',60,10,'#FFFFFF','#F2F2F2','#D6D6D6','#B8B8B8')
write(G+'lobbyAvatarBg.svg',60,60,f'''  <rect x="0.75" y="0.75" width="58.5" height="58.5" rx="8" fill="{INK}"/>
  <rect x="2.5" y="2.5" width="55" height="55" rx="6.5" fill="#5E3F22"/>
  <path d="M17 50 C17 38 22 33 30 33 C38 33 43 38 43 50 Z" fill="#3A2212"/>
  <circle cx="30" cy="22" r="10" fill="#3A2212"/>
  <text x="30" y="28" font-family="DejaVu Sans Condensed" font-weight="bold" font-size="16" fill="#CFAF72" text-anchor="middle">?</text>
''')
# Results shield (tinted), picture beneath: window (0.128 w .. 0.864 w, 0.13 h .. 0.667 h).
w,h=80,110
shield=f'M4 4 H76 V70 C76 92 58 102 40 108 C22 102 4 92 4 70 Z'
windowed('ShieldAvatarBg',w,h,(10.24,14.3,58.88,59.07),
  f'  <path d="M9.6 73.4 H70.4 V86 C64 94 54 99 40 102 C26 99 16 94 9.6 86 Z" fill="#EDEDED" stroke="#C9C9C9" stroke-width="1.2"/>\n  <path d="M8 6 H72 V11 H8 Z" fill="#FFFFFF"/>\n',
  shape=shield)
windowed('duelAvatarBg',40,40,(5.12,6.04,29.56,27.56), r=5)
