package com.vantorel.tombravel;

import java.util.ArrayDeque;
import java.util.ArrayList;
import java.util.List;

/**
 * Native callbacks waiting for the engine thread. Dialogs and tests queue them from any thread;
 * the engine calls {@link #deliver} at the start of each tick, so a callback never runs inside a
 * call the game made into the host. In the UI-thread mode (UiThread) the callbacks are made from
 * the host's own thread instead.
 */
final class NativeQueue {
    private static final class Pending {
        final String method;
        final int[] args;
        int ticksLeft;  // deliveries still to pass before this one is due (add: 1)

        Pending(String method, int[] args, int ticks) {
            this.method = method;
            this.args = args;
            this.ticksLeft = ticks;
        }
    }

    private static final ArrayDeque<Pending> queue = new ArrayDeque<>();
    private static final List<Pending> later = new ArrayList<>();

    private NativeQueue() {}

    /** Number of int arguments each native method takes; -1 for a name that is none of them. */
    static int arity(String method) {
        switch (method == null ? "" : method) {
            case "AndAlertClosed": return 2;
            case "AndTwitterNotInstall": return 1;
            case "AdfuriPopClosed":
            case "AdfuriPopClosedEXITCancel":
            case "AndroidSystemExitSoundStop":
            case "AndroidAidOnPush": return 0;
            default: return -1;
        }
    }

    /** False, and nothing queued, for an unknown method or the wrong number of arguments. */
    static boolean add(String method, int... args) {
        return addAfterTicks(1, method, args);
    }

    /**
     * As {@link #add}, delivered by the {@code ticks}-th delivery from now (1 = the next), so that
     * a delay counts game time: an offscreen run ticks faster than the clock on the wall.
     */
    static boolean addAfterTicks(int ticks, String method, int... args) {
        int[] copy = args == null ? new int[0] : args.clone();
        if (arity(method) != copy.length) {
            System.err.println("[host] cannot queue " + method + " with " + copy.length + " arguments");
            return false;
        }
        synchronized (queue) {
            if (ticks <= 1) queue.add(new Pending(method, copy, 1));
            else later.add(new Pending(method, copy, ticks));
        }
        return true;
    }

    static int size() {
        synchronized (queue) {
            return queue.size() + later.size();
        }
    }

    /**
     * Makes the callbacks queued before this call (on this thread, or on the UI thread in that
     * mode); callbacks queued meanwhile wait for the next tick. A failing callback is reported and
     * does not stop the others.
     */
    static int deliver() {
        List<Pending> now;
        synchronized (queue) {
            for (int i = 0; i < later.size(); ) {
                if (--later.get(i).ticksLeft > 0) i++;
                else queue.add(later.remove(i));
            }
            now = new ArrayList<>(queue);
            queue.clear();
        }
        UiThread.runAndWait(() -> {
            for (Pending p : now) {
                try {
                    invoke(p);
                } catch (Throwable t) {
                    System.err.println("[host] native " + p.method + " failed: " + t);
                }
            }
        });
        return now.size();
    }

    private static void invoke(Pending p) {
        switch (p.method) {
            case "AndAlertClosed": tombravel.AndAlertClosed(p.args[0], p.args[1]); break;
            case "AndTwitterNotInstall": tombravel.AndTwitterNotInstall(p.args[0]); break;
            case "AdfuriPopClosed": tombravel.AdfuriPopClosed(); break;
            case "AdfuriPopClosedEXITCancel": tombravel.AdfuriPopClosedEXITCancel(); break;
            case "AndroidSystemExitSoundStop": tombravel.AndroidSystemExitSoundStop(); break;
            case "AndroidAidOnPush": tombravel.AndroidAidOnPush(); break;
            default: throw new IllegalArgumentException(p.method);
        }
    }
}
