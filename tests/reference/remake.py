"""Makes the reference interpreter's stored answers again and says what
changed: for every hand-written scene and tune file and every tune and
picture of the game's own tables, the interpreter is given the program and
its answer is stored beside the program it was made from.

    remake.py KORINDEL_SCENE KORINDEL_TABLES [NAME...]

With names, only those (a file's name without .bas, or a table's name).
The tunes take as long as they take to hear, so the jobs run side by side.
Answers that no program makes any more are removed.
"""

import concurrent.futures
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import answers  # noqa: E402
import oracle  # noqa: E402


def ask_interpreter(group, name, kind, program_lines):
    run = oracle.run_scene if kind == "picture" else oracle.run_notes
    answer, error = run(program_lines)
    return group, name, kind, program_lines, answer, error


def what_changed(kind, before, after):
    if kind == "picture":
        changed = sum(a != b for old, new in zip(before, after) for a, b in zip(old, new))
        return "%d pixels of the answer changed" % changed
    changed = sum(a != b for a, b in zip(before, after)) + abs(len(before) - len(after))
    return "%d stretches of the answer changed (%d now)" % (changed, len(after))


def main():
    scene_tool, tables_tool, only = sys.argv[1], sys.argv[2], set(sys.argv[3:])
    jobs = answers.hand_written_jobs(scene_tool) + answers.table_jobs(tables_tool)
    wanted = [job for job in jobs if not only or job.name in only]
    if only - {job.name for job in wanted}:
        sys.exit("no such scene, tune or table: " + ", ".join(sorted(only - {j.name for j in wanted})))
    workers = min(4, os.cpu_count() or 1)
    failed = False
    with concurrent.futures.ProcessPoolExecutor(max_workers=workers) as pool:
        futures = [pool.submit(ask_interpreter, job.group, job.name, job.kind, job.program_lines)
                   for job in wanted]
        for future in concurrent.futures.as_completed(futures):
            group, name, kind, program_lines, answer, error = future.result()
            label = "%s/%s" % (group, name)
            if error:
                print("%s: %s" % (label, error))
                failed = True
                continue
            before = answers.load(group, name)
            if before is None:
                note = "new"
            elif before[0] == program_lines and before[2] == answer:
                note = "unchanged"
            else:
                program_note = "program changed" if before[0] != program_lines else "same program"
                note = "%s; %s" % (program_note, what_changed(kind, before[2], answer))
            answers.save(group, name, program_lines, kind, answer)
            print("%s: %s" % (label, note))
    if not only:
        made = {(job.group, job.name) for job in jobs}
        for group in ("scenes", "tunes", "tables"):
            folder = os.path.join(answers.ANSWERS, group)
            for file in sorted(os.listdir(folder)) if os.path.isdir(folder) else []:
                if file.endswith(".json") and (group, file[:-5]) not in made:
                    os.remove(os.path.join(folder, file))
                    print("%s/%s: removed, no program makes it any more" % (group, file[:-5]))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
