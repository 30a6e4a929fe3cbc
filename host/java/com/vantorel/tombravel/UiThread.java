package com.vantorel.tombravel;

import java.util.concurrent.ExecutionException;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.Future;

/**
 * The host's own thread, as a phone's UI thread is. Off by default; switched on with
 * -Dkelpo.host.uiThread=true or tombravel.setUiThreadMode(true): then every native callback is
 * made from this thread instead of the engine's, as a phone host that breaks the contract would,
 * and the library hands each to its engine's thread. The engine's delivery waits until the
 * callbacks have been made, so a run sees them at the same tick as with the mode off.
 */
final class UiThread {
    private static volatile boolean enabled = Boolean.getBoolean("kelpo.host.uiThread");
    private static ExecutorService executor;

    private UiThread() {}

    static void setEnabled(boolean on) {
        enabled = on;
    }

    /** Runs `work` on the UI thread when the mode is on (and waits for it), else right here. */
    static void runAndWait(Runnable work) {
        if (!enabled) {
            work.run();
            return;
        }
        Future<?> done = thread().submit(work);
        boolean interrupted = false;
        while (true) {
            try {
                done.get();
                break;
            } catch (InterruptedException e) {
                interrupted = true;
            } catch (ExecutionException e) {
                System.err.println("[host] the UI thread failed: " + e.getCause());
                break;
            }
        }
        if (interrupted) Thread.currentThread().interrupt();
    }

    private static synchronized ExecutorService thread() {
        if (executor == null) {
            executor = Executors.newSingleThreadExecutor(r -> {
                Thread t = new Thread(r, "kelpo-host-ui");
                t.setDaemon(true);  // never keeps the program alive
                return t;
            });
        }
        return executor;
    }
}
