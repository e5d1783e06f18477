-- Rugg/Feldman BM4: BM2 with arithmetic on constants.
local k, a = 0, 0
repeat
  k = k + 1
  a = k / 2 * 3 + 4 - 5
until not (k < 2000000)
print(string.format("bm4 %d %d", k, a))
