from common import *
import chars
E='external/'
W='fill="#FFFFFF" stroke="%s" stroke-width="2.2" stroke-linejoin="round" stroke-linecap="round"'%INK
def tile(n, c1, c2, sym):
    write(E+f'categories/Category{n}.svg',64,64,f'''  <rect x="2" y="2" width="60" height="60" rx="12" fill="{INK}"/>
  <rect x="4.5" y="4.5" width="55" height="55" rx="10" fill="url(#t)"/>
  <rect x="8" y="7" width="48" height="14" rx="7" fill="#FFFFFF" opacity="0.2"/>
{sym}''', lin('t',[(0,c1),(1,c2)]))
syms={
 1:('#C9A27A','#8A5B2E', f'  <path d="M18 18 H46 L43 23 H21 Z M22 23 H42 V44 H22 Z M16 44 H48 V49 H16 Z" {W}/>\n  <path d="M27 25 V42 M32 25 V42 M37 25 V42" stroke="{INK}" stroke-width="1.6"/>\n'),
 2:('#4F93DB','#1D4777', f'  <circle cx="32" cy="32" r="16" {W}/>\n  <path d="M22 24 C26 22 28 26 32 25 C34 29 28 31 30 35 C26 36 24 32 20 33 M36 38 C40 36 44 38 46 34 C44 42 38 46 34 46 C34 42 38 42 36 38 Z" fill="#7CC24A" stroke="{INK}" stroke-width="1.5"/>\n'),
 3:('#7CC24A','#2E6318', f'  <path d="M27 14 H37 M29 14 V28 L18 46 C16 50 18 52 22 52 H42 C46 52 48 50 46 46 L35 28 V14" {W}/>\n  <path d="M22 42 H42 L45 48 C46 50 45 50 42 50 H22 C19 50 18 50 19 48 Z" fill="#58A3FF"/>\n  <circle cx="30" cy="38" r="2" fill="#FFFFFF"/><circle cx="35" cy="34" r="1.5" fill="#FFFFFF"/>\n'),
 4:('#E07A1F','#8A3E08', f'  <circle cx="32" cy="32" r="16" {W}/>\n  <path d="M32 24 L39 29 L36 37 H28 L25 29 Z" fill="{INK}"/>\n  <path d="M32 16 V24 M39 29 L47 27 M36 37 L41 45 M28 37 L23 45 M25 29 L17 27" stroke="{INK}" stroke-width="2"/>\n'),
 5:('#C43AEC','#6A1580', f'  <path d="M32 15 C45 15 50 24 50 31 C50 37 44 37 41 36 C37 35 35 38 37 42 C39 47 35 50 30 49 C20 48 14 41 14 32 C14 22 22 15 32 15 Z" {W}/>\n  <circle cx="24" cy="28" r="3.2" fill="#E8553A"/><circle cx="32" cy="22" r="3.2" fill="#F7D774"/><circle cx="41" cy="26" r="3.2" fill="#4F93DB"/><circle cx="23" cy="38" r="3.2" fill="#7CC24A"/>\n'),
 6:('#E8553A','#8A1F12', f'  <path d="M24 20 L44 15 V39 A5 4.2 0 1 1 40 35.5 V24 L28 27 V44 A5 4.2 0 1 1 24 40.5 Z" {W}/>\n'),
 7:('#9C6535','#4A2C17', f'  <path d="M32 20 C26 16 18 16 13 18 V46 C18 44 26 44 32 48 C38 44 46 44 51 46 V18 C46 16 38 16 32 20 Z" {W}/>\n  <path d="M32 20 V48 M17 24 H28 M17 30 H28 M36 24 H47 M36 30 H47 M17 36 H28 M36 36 H47" stroke="{INK}" stroke-width="1.4"/>\n'),
 8:('#5E5A54','#2B2824', f'  <rect x="15" y="27" width="34" height="21" rx="2" {W}/>\n  <path d="M15 20 L47 14 L48.5 20 L16.5 26 Z" {W}/>\n  <path d="M22 18.8 L26 24.5 M30 17.3 L34 23 M38 15.8 L42 21.5" stroke="{INK}" stroke-width="2.5"/>\n'),
 9:('#4E9A2C','#2E6318', f'  <path d="M16 48 C14 30 26 16 48 16 C48 36 36 48 16 48 Z" {W}/>\n  <path d="M16 48 C26 38 34 30 42 22 M28 36 L28 28 M34 30 L40 30" fill="none" stroke="{INK}" stroke-width="1.8"/>\n'),
 10:('#F7D774','#C99526', f'  <path d="M32 24 C26 18 14 20 15 33 C16 44 24 51 32 48 C40 51 48 44 49 33 C50 20 38 18 32 24 Z" fill="#E8553A" stroke="{INK}" stroke-width="2.2" stroke-linejoin="round"/>\n  <path d="M32 24 C32 18 34 15 37 13" fill="none" stroke="{INK}" stroke-width="2.2"/>\n  <path d="M34 19 C38 14 44 15 45 17 C41 21 37 21 34 19 Z" fill="#7CC24A" stroke="{INK}" stroke-width="1.6"/>\n  <path d="M21 30 C22 26 25 25 27 25" stroke="#FFFFFF" stroke-width="2" fill="none" stroke-linecap="round" opacity="0.7"/>\n'),
 11:('#9AA3AD','#4F5861', f'  <path d="M29 13 H35 L36 18 L40 20 L45 17 L49 21 L46 26 L48 30 L53 31 V37 L48 38 L46 42 L49 47 L45 51 L40 48 L36 50 L35 55 H29 L28 50 L24 48 L19 51 L15 47 L18 42 L16 38 L11 37 V31 L16 30 L18 26 L15 21 L19 17 L24 20 L28 18 Z" transform="translate(0 -2)" {W}/>\n  <circle cx="32" cy="32" r="7" fill="#9AA3AD" stroke="{INK}" stroke-width="2.2"/>\n'),
 12:('#2F6DB5','#1D4777', f'  <path d="M36 12 L20 36 H31 L27 52 L45 26 H34 Z" fill="#F7D774" stroke="{INK}" stroke-width="2.2" stroke-linejoin="round"/>\n'),
}
for n,(a,b,s) in syms.items(): tile(n,a,b,s)

def flag(code, body, defs=''):
    write(E+f'flags/{code}.svg',48,32,f'''  <clipPath id="c"><rect x="1" y="1" width="46" height="30" rx="3"/></clipPath>
  <g clip-path="url(#c)">
{body}  </g>
  <rect x="1" y="1" width="46" height="30" rx="3" fill="url(#shine)" stroke="{INK}" stroke-width="1.5"/>
''', defs+lin('shine',[(0,'#FFFFFF',0.25),(0.5,'#FFFFFF',0),(1,'#000000',0.12)]))
def hstripes(cols):
    h=32/len(cols); return ''.join(f'    <rect x="0" y="{i*h:g}" width="48" height="{h+0.5:g}" fill="{c}"/>\n' for i,c in enumerate(cols))
def vstripes(cols):
    w=48/len(cols); return ''.join(f'    <rect x="{i*w:g}" y="0" width="{w+0.5:g}" height="32" fill="{c}"/>\n' for i,c in enumerate(cols))
flag('de', hstripes(['#1A1A1A','#DD0000','#FFCE00']))
flag('bg', hstripes(['#FFFFFF','#00966E','#D62612']))
flag('ru', hstripes(['#FFFFFF','#0039A6','#D52B1E']))
flag('pl', hstripes(['#FFFFFF','#DC143C']))
flag('fr', vstripes(['#0055A4','#FFFFFF','#EF4135']))
flag('it', vstripes(['#009246','#FFFFFF','#CE2B37']))
flag('es', '    <rect width="48" height="32" fill="#AA151B"/>\n    <rect y="8" width="48" height="16" fill="#F1BF00"/>\n')
flag('pt', '    <rect width="48" height="32" fill="#FF0000"/>\n    <rect width="19" height="32" fill="#006600"/>\n    <circle cx="19" cy="16" r="7" fill="#FFCC00" stroke="#1A1A1A" stroke-width="0.6"/>\n    <path d="M15.5 12 H22.5 V17 C22.5 20 19 21 19 21 C19 21 15.5 20 15.5 17 Z" fill="#FFFFFF" stroke="#D52B1E" stroke-width="1.2"/>\n')
flag('tr', '    <rect width="48" height="32" fill="#E30A17"/>\n    <circle cx="18" cy="16" r="8" fill="#FFFFFF"/>\n    <circle cx="20" cy="16" r="6.4" fill="#E30A17"/>\n    <path d="M27 16 L32.5 14.2 L29.1 18.9 L29.1 13.1 L32.5 17.8 Z" fill="#FFFFFF"/>\n')
flag('en', f'''    <rect width="48" height="32" fill="url(#sea)"/>
    <circle cx="24" cy="16" r="11" fill="#4F93DB" stroke="#FFFFFF" stroke-width="1.5"/>
    <path d="M16 11 C19 9 21 12 24 11 C26 14 21 16 23 19 C20 20 18 17 15 18 Z M27 21 C30 19 33 21 34 18 C34 24 30 26 28 26 C28 24 29 23 27 21 Z M26 7 C29 7 31 9 32 11 C29 11 28 9 26 7 Z" fill="#7CC24A"/>
    <path d="M13 16 H35 M24 5 C20 9 20 23 24 27 C28 23 28 9 24 5" fill="none" stroke="#FFFFFF" stroke-width="0.8" opacity="0.6"/>
''', lin('sea',[(0,'#2F6DB5'),(1,'#1D4777')]))
write(E+'defaultAvatar/defaultAvatar.svg',64,64,f'''  <rect width="64" height="64" fill="url(#bg)"/>
  <circle cx="32" cy="25" r="12" fill="#A47B4F" stroke="#7A4A26" stroke-width="2"/>
  <path d="M10 64 C10 46 20 40 32 40 C44 40 54 46 54 64 Z" fill="#A47B4F" stroke="#7A4A26" stroke-width="2"/>
''', lin('bg',[(0,'#F6E7C1'),(1,'#CFAF72')]))
# Logo characters: two knights back to back with crossed swords.
k1=chars.knight('#2F6DB5','#1D4777','#E8553A',False)
k2=chars.knight('#C8321E','#8A1F12','#F7D774',True).replace('url(#tab)','url(#tab2)').replace('url(#sh)','url(#sh2)')
write(E+'chars/logoChars.svg',220,200,f'''  <g transform="translate(-8 0)">{k1}</g>
  <g transform="translate(108 0)">{k2}</g>
''', lin('tab',[(0,'#4F93DB'),(1,'#1D4777')])+lin('sh',[(0,'#4F93DB'),(1,'#1D4777')])+lin('tab2',[(0,'#E8553A'),(1,'#8A1F12')])+lin('sh2',[(0,'#E8553A'),(1,'#8A1F12')]))
