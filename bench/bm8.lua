-- Rugg/Feldman BM8: powers, logarithms and sines.
local log, sin, floor, sqrt = math.log, math.sin, math.floor, math.sqrt
local k, a, b, c = 0, 0, 0, 0
repeat
  k = k + 1
  a = k ^ 2
  b = log(k)
  c = sin(k)
until not (k < 1000000)
print(string.format("bm8 %d %d %d %d", k, floor(sqrt(a)), floor(b * 1000000), floor((c + 1) * 1000000)))
