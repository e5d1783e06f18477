-- Rugg/Feldman BM5: BM4 with a subroutine call.
local function sub820() end
local k, a = 0, 0
repeat
  k = k + 1
  a = k / 2 * 3 + 4 - 5
  sub820()
until not (k < 1500000)
print(string.format("bm5 %d %d", k, a))
