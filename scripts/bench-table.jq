# The land bench's two runs, $land and $crowd (four times the guests and items), as a table against the targets.
($land[0]) as $l | ($crowd[0]) as $c |
def ms: . * 100 | round / 100 | tostring + " ms";
def row(name; value; target): "\(name | . + " " * (46 - length)) \(value | . + " " * (22 - length)) \(target)";
# One view's drawn frame: its time, what it drew, and the shadow pass apart.
def frame(view; f):
  row("frame at 540 x 960, software, \(view)"; f.frameMsMedian | ms; "33 ms"),
  row("  (the main thread's CPU time in it)"; f.mainThreadMsMedian | ms; ""),
  row("  triangles"; f.triangles | tostring; "at most 60000"),
  row("  draw calls"; f.drawCalls | tostring; "at most 150"),
  row("  (the shadow pass: triangles, draw calls)"; "\(f.shadowTriangles), \(f.shadowDrawCalls)"; "");
[
  "first land: \($l.land), \($l.unlocked) buildings open, locked: \(if ($l.locked | length) == 0 then "none" else $l.locked | join(", ") end)",
  (if $l.errorsLogged + $c.errorsLogged > 0 then "errors logged: \($l.errorsLogged), \($c.errorsLogged) with the crowd (--keep DIR keeps the logs)" else empty end),
  "population: \($l.population | to_entries | map("\(.key) \(.value)") | join(", "))",
  "crowd:      \($c.population | to_entries | map("\(.key) \(.value)") | join(", "))",
  "",
  row("figure"; "measured"; "target"),
  row("simulation step, nothing drawn: median"; $l.stepMsMedian | ms; "0.25 ms"),
  row("simulation step, nothing drawn: 99th pct"; $l.stepMsP99 | ms; "1 ms"),
  row("4x guests and items: median"; "\($c.stepMsMedian | ms) (x\($c.stepMsMedian / $l.stepMsMedian * 10 | round / 10))"; "at most x5"),
  row("4x guests and items: 99th pct"; "\($c.stepMsP99 | ms) (x\($c.stepMsP99 / $l.stepMsP99 * 10 | round / 10))"; "at most x5"),
  (frame("start view"; $l)),
  (frame("busy café"; $l.cafe)),
  row("loading and wiring the land"; "\($l.loadSeconds * 1000 | round / 1000) s"; "0.5 s"),
  row("  (the whole start-up, splash included)"; "\($l.startUpSeconds * 1000 | round / 1000) s"; ""),
  row("one full save, without the disk's sync"; $l.saveMsMedian | ms; "2 ms"),
  row("memory, nothing drawn"; "\($l.rssMb | round) MB"; "150 MB"),
  row("  (the crowd's)"; "\($c.rssMb | round) MB"; "")
] | .[]
