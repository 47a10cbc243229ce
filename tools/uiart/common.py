# Helpers for the SVG generators of the interface art: one SVG file per texture id.
import os
# The assets folder of the checkout (this file lives in tools/uiart/).
ROOT=os.path.join(os.path.dirname(os.path.abspath(__file__)),'..','..','assets')
def write(rel, w, h, body, defs=''):
    path=os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    d = f'  <defs>\n{defs}  </defs>\n' if defs else ''
    open(path,'w').write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w:g}" height="{h:g}" viewBox="0 0 {w:g} {h:g}">\n{d}{body}</svg>\n')
def lin(id, stops, x2=0, y2=1):
    s=stopsXml(stops)
    return f'    <linearGradient id="{id}" x1="0" y1="0" x2="{x2}" y2="{y2}">\n{s}    </linearGradient>\n'
def rad(id, stops, cx=0.5, cy=0.5, r=0.5):
    s=stopsXml(stops)
    return f'    <radialGradient id="{id}" cx="{cx}" cy="{cy}" r="{r}">\n{s}    </radialGradient>\n'
INK='#4A2C17'
def stopsXml(stops):
    out=''
    for t in stops:
        o,c,a=(tuple(t)+(1,))[:3]
        op='' if a==1 else ' stop-opacity="%s"'%a
        out+='      <stop offset="%s" stop-color="%s"%s/>\n'%(o,c,op)
    return out
