"""The conquest map: land, sea and the eighteen territories.

The land is a noisy island shape around the territory centres; the territories are a
domain-warped Voronoi partition of it. Everything is decided on a 2-map-unit grid, then the
borders are traced as chains between junctions and smoothed once per chain, so two neighbours
share exactly the same border and the territories tile the land with no gap and no overlap.

Map units are the pixels of the 2x picture; the pictures are MAP_W x MAP_H map units, so
their size in points is half of that.
"""

import math
from collections import deque

MAP_W = 1020
MAP_H = 560
STEP = 2  # grid step in map units

# Territory centres in map units, by territory index (texture number = index + 1).
CENTRES = [
    (138, 86), (365, 97), (234, 183), (121, 319), (235, 295), (224, 418),
    (380, 261), (521, 368), (354, 371), (717, 469), (882, 375), (768, 385),
    (650, 291), (774, 265), (898, 120), (652, 183), (779, 118), (583, 115),
]

SEA = -1


def _hash(ix, iy, seed):
    h = (ix * 374761393 + iy * 668265263 + seed * 1442695041) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    h ^= h >> 16
    return (h & 0xFFFFFF) / float(0x1000000)


def _smooth(t):
    return t * t * (3 - 2 * t)


def vnoise(x, y, seed):
    """Value noise in -1..1 with unit lattice spacing."""
    ix, iy = math.floor(x), math.floor(y)
    fx, fy = _smooth(x - ix), _smooth(y - iy)
    a = _hash(ix, iy, seed)
    b = _hash(ix + 1, iy, seed)
    c = _hash(ix, iy + 1, seed)
    d = _hash(ix + 1, iy + 1, seed)
    top = a + (b - a) * fx
    bot = c + (d - c) * fx
    return (top + (bot - top) * fy) * 2 - 1


def fbm(x, y, seed, scale, octaves):
    total, amp, norm = 0.0, 1.0, 0.0
    for o in range(octaves):
        total += amp * vnoise(x / scale, y / scale, seed + o * 17)
        norm += amp
        amp *= 0.5
        scale *= 0.5
    return total / norm


def strait_x(y):
    """Middle of the channel between the western and eastern lands."""
    return 455 + 26 * math.sin(y / 62.0 + 0.4) + 12 * math.sin(y / 21.0 + 1.3)


def land_value(x, y):
    """Positive on land."""
    dmin = min(math.hypot(x - cx, y - cy) for cx, cy in CENTRES)
    v = 96 - dmin
    v += 46 * fbm(x, y, 11, 170, 3) + 16 * fbm(x, y, 23, 44, 2) + 6 * vnoise(x / 14.0, y / 14.0, 29)
    # the channel
    dx = abs(x - strait_x(y))
    if dx < 42:
        v -= (42 - dx) * 2.6
    # keep sea along the picture's edges
    edge = min(x, y, MAP_W - x, MAP_H - y)
    if edge < 46:
        v -= (46 - edge) * 2.2
    return v


def owner_of(x, y):
    """Nearest centre after a gentle warp of the point."""
    wx = x + 58 * fbm(x, y, 101, 140, 3) + 10 * vnoise(x / 26.0, y / 26.0, 303)
    wy = y + 58 * fbm(x, y, 202, 140, 3) + 10 * vnoise(x / 26.0, y / 26.0, 404)
    best, bi = 1e18, 0
    for i, (cx, cy) in enumerate(CENTRES):
        d = (wx - cx) ** 2 + (wy - cy) ** 2
        if d < best:
            best, bi = d, i
    return bi


class Grid:
    def __init__(self):
        self.nx = MAP_W // STEP
        self.ny = MAP_H // STEP
        self.cells = [[SEA] * self.nx for _ in range(self.ny)]

    def get(self, i, j):
        if 0 <= i < self.nx and 0 <= j < self.ny:
            return self.cells[j][i]
        return SEA

    def components(self, label):
        seen = set()
        comps = []
        for j in range(self.ny):
            row = self.cells[j]
            for i in range(self.nx):
                if row[i] == label and (i, j) not in seen:
                    comp = []
                    q = deque([(i, j)])
                    seen.add((i, j))
                    while q:
                        a, b = q.popleft()
                        comp.append((a, b))
                        for na, nb in ((a + 1, b), (a - 1, b), (a, b + 1), (a, b - 1)):
                            if (0 <= na < self.nx and 0 <= nb < self.ny and (na, nb) not in seen
                                    and self.cells[nb][na] == label):
                                seen.add((na, nb))
                                q.append((na, nb))
                    comps.append(comp)
        return comps


def build_grid():
    g = Grid()
    for j in range(g.ny):
        y = (j + 0.5) * STEP
        row = g.cells[j]
        for i in range(g.nx):
            x = (i + 0.5) * STEP
            if land_value(x, y) > 0:
                row[i] = owner_of(x, y)
    _prune(g)
    _remove_saddles(g)
    _prune(g)
    return g


def _neighbour_majority(g, comp, exclude):
    counts = {}
    members = set(comp)
    for a, b in comp:
        for na, nb in ((a + 1, b), (a - 1, b), (a, b + 1), (a, b - 1)):
            if (na, nb) in members:
                continue
            lab = g.get(na, nb)
            if lab != exclude:
                counts[lab] = counts.get(lab, 0) + 1
    if not counts:
        return SEA
    return max(sorted(counts), key=lambda k: counts[k])


def _prune(g):
    """One connected piece per territory, land pieces without a centre sink, no lakes."""
    changed = True
    while changed:
        changed = False
        for label in range(len(CENTRES)):
            comps = g.components(label)
            ci = (int(CENTRES[label][0] // STEP), int(CENTRES[label][1] // STEP))
            for comp in comps:
                if ci in comp:
                    continue
                to = _neighbour_majority(g, comp, label)
                for a, b in comp:
                    g.cells[b][a] = to
                changed = True
        for comp in g.components(SEA):
            touches_edge = any(a in (0, g.nx - 1) or b in (0, g.ny - 1) for a, b in comp)
            if not touches_edge:
                to = _neighbour_majority(g, comp, SEA)
                for a, b in comp:
                    g.cells[b][a] = to
                changed = True


def _remove_saddles(g):
    """No two cells of one label may touch only at a corner."""
    changed = True
    while changed:
        changed = False
        for j in range(-1, g.ny):
            for i in range(-1, g.nx):
                a, b = g.get(i, j), g.get(i + 1, j)
                c, d = g.get(i, j + 1), g.get(i + 1, j + 1)
                if a == d and b == c and a != b:
                    # fill the corner with the diagonal pair that is land, else the first one
                    fill = a if a != SEA else b
                    for (ci, cj) in ((i, j), (i + 1, j), (i, j + 1), (i + 1, j + 1)):
                        if 0 <= ci < g.nx and 0 <= cj < g.ny:
                            g.cells[cj][ci] = fill
                    changed = True


def trace_loops(g):
    """For each territory its one boundary loop: a list of (vertex, neighbour label)."""
    out = {}
    for label in range(len(CENTRES)):
        nxt = {}
        for j in range(g.ny):
            for i in range(g.nx):
                if g.cells[j][i] != label:
                    continue
                n = g.get(i, j - 1)
                if n != label:
                    nxt[(i + 1, j)] = ((i, j), n)
                n = g.get(i - 1, j)
                if n != label:
                    nxt[(i, j)] = ((i, j + 1), n)
                n = g.get(i, j + 1)
                if n != label:
                    nxt[(i, j + 1)] = ((i + 1, j + 1), n)
                n = g.get(i + 1, j)
                if n != label:
                    nxt[(i + 1, j + 1)] = ((i + 1, j), n)
        start = min(nxt)
        loop = []
        v = start
        while True:
            w, n = nxt[v]
            loop.append((v, n))
            v = w
            if v == start:
                break
        if len(loop) != len(nxt):
            raise RuntimeError("territory %d has a hole or a second piece" % (label + 1))
        out[label] = loop
    return out


def _avg_open(p, r, passes):
    for _ in range(passes):
        q = [p[0]]
        n = len(p)
        for k in range(1, n - 1):
            w = min(r, k, n - 1 - k)
            sx = sy = 0.0
            for t in range(k - w, k + w + 1):
                sx += p[t][0]
                sy += p[t][1]
            q.append((sx / (2 * w + 1), sy / (2 * w + 1)))
        q.append(p[-1])
        p = q
    return p


def _avg_closed(p, r, passes):
    n = len(p)
    for _ in range(passes):
        q = []
        for k in range(n):
            sx = sy = 0.0
            for t in range(k - r, k + r + 1):
                sx += p[t % n][0]
                sy += p[t % n][1]
            q.append((sx / (2 * r + 1), sy / (2 * r + 1)))
        p = q
    return p


def _rdp(p, eps):
    if len(p) < 3:
        return p
    keep = [False] * len(p)
    keep[0] = keep[-1] = True
    stack = [(0, len(p) - 1)]
    while stack:
        a, b = stack.pop()
        ax, ay = p[a]
        bx, by = p[b]
        dx, dy = bx - ax, by - ay
        ln = math.hypot(dx, dy) or 1e-9
        best, bi = -1, -1
        for k in range(a + 1, b):
            d = abs((p[k][0] - ax) * dy - (p[k][1] - ay) * dx) / ln
            if d > best:
                best, bi = d, k
        if best > eps:
            keep[bi] = True
            stack.append((a, bi))
            stack.append((bi, b))
    return [q for q, k in zip(p, keep) if k]


SMOOTH_R = 3
SMOOTH_PASSES = 3
SIMPLIFY = 0.3


class MapShapes:
    """The traced and smoothed shapes of all territories."""

    def __init__(self):
        self.grid = build_grid()
        loops = trace_loops(self.grid)
        self.chains = {}  # canonical key -> smoothed points (map units)
        self.chain_sides = {}  # canonical key -> (label, neighbour)
        self.polygons = {}
        for label, loop in loops.items():
            self.polygons[label] = self._polygon(label, loop)

    def _is_junction(self, v):
        i, j = v
        labs = {self.grid.get(i - 1, j - 1), self.grid.get(i, j - 1),
                self.grid.get(i - 1, j), self.grid.get(i, j)}
        return len(labs) >= 3

    def _smoothed(self, label, verts, neighbour, closed):
        if closed:
            key = ("loop", label)
            if key not in self.chains:
                p = [(x * STEP, y * STEP) for x, y in verts]
                p = _avg_closed(p, SMOOTH_R, SMOOTH_PASSES)
                p = _rdp(p + [p[0]], SIMPLIFY)[:-1]
                self.chains[key] = p
                self.chain_sides[key] = (label, neighbour)
            return self.chains[key]
        fwd = tuple(verts)
        if neighbour == SEA or label < neighbour:
            key, rev = fwd, False
        else:
            key, rev = tuple(reversed(fwd)), True
        if key not in self.chains:
            p = [(x * STEP, y * STEP) for x, y in key]
            p = _avg_open(p, SMOOTH_R, SMOOTH_PASSES)
            p = _rdp(p, SIMPLIFY)
            self.chains[key] = p
            self.chain_sides[key] = (min(label, neighbour) if neighbour != SEA else label,
                                     max(label, neighbour) if neighbour != SEA else SEA)
        p = self.chains[key]
        return list(reversed(p)) if rev else p

    def _polygon(self, label, loop):
        n = len(loop)
        cuts = [k for k in range(n) if loop[k][1] != loop[k - 1][1] or self._is_junction(loop[k][0])]
        if not cuts:
            verts = [v for v, _ in loop]
            return self._smoothed(label, verts, loop[0][1], True)
        pts = []
        for c in range(len(cuts)):
            a = cuts[c]
            b = cuts[(c + 1) % len(cuts)]
            if b <= a:
                b += n
            verts = [loop[k % n][0] for k in range(a, b + 1)]
            neighbour = loop[a % n][1]
            seg = self._smoothed(label, verts, neighbour, False)
            pts.extend(seg[:-1])
        return pts

    def coast_chains(self):
        return [p for k, p in self.chains.items() if self.chain_sides[k][1] == SEA]

    def border_chains(self):
        return [p for k, p in self.chains.items() if self.chain_sides[k][1] != SEA]

    def distance_field(self):
        """Grid distance (in map units) of every land cell to its territory's edge."""
        g = self.grid
        inf = 10 ** 9
        dist = [[inf] * g.nx for _ in range(g.ny)]
        q = deque()
        for j in range(g.ny):
            for i in range(g.nx):
                lab = g.cells[j][i]
                if lab == SEA:
                    continue
                for na, nb in ((i + 1, j), (i - 1, j), (i, j + 1), (i, j - 1)):
                    if g.get(na, nb) != lab:
                        dist[j][i] = 0
                        q.append((i, j))
                        break
        while q:
            i, j = q.popleft()
            d = dist[j][i] + 1
            for na, nb in ((i + 1, j), (i - 1, j), (i, j + 1), (i, j - 1), (i + 1, j + 1),
                           (i - 1, j - 1), (i + 1, j - 1), (i - 1, j + 1)):
                if 0 <= na < g.nx and 0 <= nb < g.ny and dist[nb][na] > d \
                        and g.cells[nb][na] == g.cells[j][i]:
                    dist[nb][na] = d
                    q.append((na, nb))
        return [[d * STEP if d < inf else -1 for d in row] for row in dist]


def point_in_polygon(x, y, poly):
    inside = False
    n = len(poly)
    for k in range(n):
        x1, y1 = poly[k]
        x2, y2 = poly[(k + 1) % n]
        if (y1 > y) != (y2 > y):
            xi = x1 + (y - y1) * (x2 - x1) / (y2 - y1)
            if xi > x:
                inside = not inside
    return inside


def distance_to_polygon(x, y, poly):
    best = 1e18
    n = len(poly)
    for k in range(n):
        x1, y1 = poly[k]
        x2, y2 = poly[(k + 1) % n]
        dx, dy = x2 - x1, y2 - y1
        ln2 = dx * dx + dy * dy or 1e-9
        t = max(0, min(1, ((x - x1) * dx + (y - y1) * dy) / ln2))
        best = min(best, math.hypot(x - x1 - t * dx, y - y1 - t * dy))
    return best
