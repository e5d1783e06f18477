-- A sales report as a real program would make it: records from a fixed
-- generator, a recursive quicksort with locals, totals by region through an
-- if-elseif chain, and padded text lines built from the fields.
local n = 3000
local name, region, amount, order, total = {}, {}, {}, {}, {}
local seed
local function lcg()
  seed = (seed * 75 + 74) % 65537
  return seed
end
local function pad(s, width)
  return string.sub(s .. "              ", 1, width)
end
local function rpad(v, width)
  local s
  s = "          " .. v
  return string.sub(s, -width)
end
local function quicksort(lo, hi)
  local i, j, pivot, t
  if lo >= hi then return end
  pivot = amount[order[(lo + hi) // 2]]
  i = lo
  j = hi
  while i <= j do
    while amount[order[i]] < pivot do i = i + 1 end
    while amount[order[j]] > pivot do j = j - 1 end
    if i <= j then
      t = order[i]; order[i] = order[j]; order[j] = t
      i = i + 1
      j = j - 1
    end
  end
  quicksort(lo, j)
  quicksort(i, hi)
end
local lines = 0
local check = 0
for round = 1, 30 do
  seed = round
  for i = 1, n do
    name[i] = string.char(65 + lcg() % 26) .. string.char(97 + lcg() % 26) .. string.char(97 + lcg() % 26)
    region[i] = lcg() % 5 + 1
    amount[i] = lcg() % 10000
    order[i] = i
  end
  quicksort(1, n)
  for r = 1, 5 do total[r] = 0 end
  for k = 1, n do
    local i = order[k]
    local r = region[i]
    local place
    if r == 1 then place = "North"
    elseif r == 2 then place = "South"
    elseif r == 3 then place = "East"
    elseif r == 4 then place = "West"
    else place = "Centre" end
    total[r] = total[r] + amount[i]
    local line = pad(name[i], 6) .. pad(place, 8) .. rpad(amount[i], 7)
    lines = lines + 1
    check = (check + string.byte(line, 7) + #line * k) % 1000000
  end
  for r = 1, 5 do
    check = (check + total[r]) % 1000000
  end
end
print("report " .. lines .. " " .. check .. " " .. name[order[1]] .. " " .. amount[order[n]])
