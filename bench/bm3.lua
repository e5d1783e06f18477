-- Rugg/Feldman BM3: BM2 with arithmetic on variables.
local k, a = 0, 0
repeat
  k = k + 1
  a = k / k * k + k - k
until not (k < 2000000)
print(string.format("bm3 %d %d", k, a))
