"""Running a call on a new thread with a small stack, where a recursive walk
over a deep tree would overflow."""

import threading


def on_a_thread(function, stack_size=1 << 20):
    """function() on a new threading.Thread with the given stack size; its
    result, or its error raised again here."""
    outcome = {}

    def target():
        try:
            outcome["result"] = function()
        except Exception as error:  # noqa: BLE001 - raised again below
            outcome["error"] = error

    previous = threading.stack_size(stack_size)
    try:
        thread = threading.Thread(target=target)
        thread.start()
        thread.join()
    finally:
        threading.stack_size(previous)
    if "error" in outcome:
        raise outcome["error"]
    return outcome["result"]
