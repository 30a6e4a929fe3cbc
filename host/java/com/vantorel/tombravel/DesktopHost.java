package com.vantorel.tombravel;

import java.awt.Dialog;
import java.awt.GraphicsEnvironment;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.concurrent.atomic.AtomicInteger;
import javax.swing.JDialog;
import javax.swing.JOptionPane;
import javax.swing.SwingUtilities;

/**
 * The desktop's stand-in for the phone's screens. Off by default (tests and the driver answer
 * for the player themselves); switched on with -Dkelpo.host.desktop=true or
 * tombravel.setDesktopMode(true). Dialogs open on Swing's thread and never block the game; their
 * answers go through the native queue like any other callback. The one exception is ask(), a
 * question of the desktop program's own, which waits for its answer.
 *
 * <p>Every dialog is kept above other windows while it is open. The game's window is SDL's, on
 * an X connection of its own, so a Swing dialog cannot name it as its owner; without an owner, a
 * click on the game window would send the dialog behind it and leave the game waiting for an
 * answer nobody can see. Always-on-top is honoured by every window manager that speaks EWMH.
 *
 * <p>The words are the game's language's, set by the desktop program (setText) from the game's
 * language table; a key never set shows its English word.
 */
final class DesktopHost {
    private static volatile boolean enabled = Boolean.getBoolean("kelpo.host.desktop");
    // Two seconds at the game's 60 ticks a second.
    private static final int HEADLESS_ADVERTISEMENT_TICKS = 120;
    private static final Map<String, String> words = new HashMap<>();

    static {
        words.put("exit.title", "Leave Kelpo");
        words.put("exit.question", "Leave the game?");
        words.put("exit.leave", "Leave");
        words.put("exit.stay", "Stay");
        words.put("ad.title", "Advertisement");
        words.put("ad.message", "A full-screen advertisement would show here.");
        words.put("ad.close", "Close");
    }

    private DesktopHost() {}

    static void setEnabled(boolean on) {
        enabled = on;
    }

    static boolean isEnabled() {
        return enabled;
    }

    /** The word under a key, in the game's language from now on; an unknown key is refused. */
    static synchronized boolean setText(String key, String text) {
        if (key == null || text == null || !words.containsKey(key)) return false;
        words.put(key, text);
        return true;
    }

    private static synchronized String word(String key) {
        return words.get(key);
    }

    /** Prints what a phone would open or post, so a desktop player sees it. */
    static void report(String what) {
        if (enabled) System.out.println("[host] " + what);
    }

    /**
     * A dialog over every window, modal to the host's own windows. Closing it without a button
     * gives -1, as JOptionPane does.
     */
    private static int showOptions(String title, String message, Object[] options) {
        JOptionPane pane = new JOptionPane(message, JOptionPane.PLAIN_MESSAGE, JOptionPane.DEFAULT_OPTION, null,
                options, options[0]);
        JDialog dialog = pane.createDialog(null, title);
        dialog.setModalityType(Dialog.ModalityType.APPLICATION_MODAL);
        dialog.setAlwaysOnTop(true);
        dialog.setVisible(true);  // returns once the dialog is closed
        dialog.dispose();
        Object chosen = pane.getValue();
        for (int i = 0; i < options.length; i++)
            if (options[i].equals(chosen)) return i;
        return -1;
    }

    /** Shows the alert; a button press queues AndAlertClosed(tag, 1..3 by position). */
    static void showAlert(String tag, String title, String message, String... buttons) {
        if (!enabled) return;
        final int tagValue;
        try {
            tagValue = Integer.parseInt(tag.trim());
        } catch (RuntimeException e) {
            System.err.println("[host] alert with a tag that is not a number: " + tag);
            return;
        }
        List<String> labels = new ArrayList<>();
        List<Integer> positions = new ArrayList<>();
        for (int i = 0; i < buttons.length; i++) {
            if (buttons[i] != null && !buttons[i].equals("NONE")) {
                labels.add(buttons[i]);
                positions.add(i + 1);
            }
        }
        if (GraphicsEnvironment.isHeadless() || labels.isEmpty()) {
            report("alert " + tag + ": " + title + " / " + message + " " + labels);
            return;
        }
        SwingUtilities.invokeLater(() -> {
            int chosen = showOptions(title, message, labels.toArray());
            // Closing the window without a button gives no answer, as on a phone.
            if (chosen >= 0 && chosen < positions.size()) NativeQueue.add("AndAlertClosed", tagValue, positions.get(chosen));
        });
    }

    /**
     * The exit advertisement: on the desktop a plain question. Leaving queues AndroidAidOnPush,
     * as the phone's confirmation does; staying queues the cancel report.
     */
    static void confirmExit() {
        if (!enabled) return;
        String title = word("exit.title"), question = word("exit.question");
        Object[] answers = {word("exit.leave"), word("exit.stay")};
        report("exit question: " + title + " / " + question + " [" + answers[0] + ", " + answers[1] + "]");
        if (GraphicsEnvironment.isHeadless()) {
            report("exit screen (no display to ask on)");
            return;
        }
        SwingUtilities.invokeLater(() -> {
            int chosen = showOptions(title, question, answers);
            if (chosen == 0) NativeQueue.add("AndroidAidOnPush");
            else if (chosen == 1) NativeQueue.add("AdfuriPopClosedEXITCancel");
        });
    }

    /**
     * A full-screen advertisement (an interstitial or an offer wall): on the desktop a small
     * stand-in that the player closes; its closing is reported with AdfuriPopClosed, as the
     * phone's advertisement reports its own, so the scene waiting for it goes on. Without a
     * display nobody can close it: it closes by itself after two seconds of game time.
     */
    static void showAdvertisement(String which) {
        if (!enabled) return;
        if (GraphicsEnvironment.isHeadless()) {
            report("advertisement (" + which + "), closed by itself in 2 s");
            NativeQueue.addAfterTicks(HEADLESS_ADVERTISEMENT_TICKS, "AdfuriPopClosed");
            return;
        }
        String title = word("ad.title"), message = word("ad.message") + " (" + which + ")";
        Object[] close = {word("ad.close")};
        SwingUtilities.invokeLater(() -> {
            showOptions(title, message, close);
            // However it was closed, the game is told: an advertisement never keeps the game waiting.
            NativeQueue.add("AdfuriPopClosed");
        });
    }

    /** The composer took the tweet: report it handed over. */
    static void tweet(String text, String imagePath) {
        if (!enabled) return;
        report("tweet: " + text + " [" + imagePath + "]");
        NativeQueue.add("AndTwitterNotInstall", 0);
    }

    /**
     * A question of the desktop program's own, asked and answered before the call returns: the
     * number of the button chosen (1 for the first), 0 when the dialog was closed without one,
     * -1 when nobody can be asked (desktop mode off, or no display).
     */
    static int ask(String title, String message, String[] buttons) {
        if (!enabled || buttons == null || buttons.length == 0) return -1;
        report("question: " + title + " / " + message.replace('\n', ' ') + " " + String.join(", ", buttons));
        if (GraphicsEnvironment.isHeadless()) {
            report("no display to ask on");
            return -1;
        }
        AtomicInteger chosen = new AtomicInteger(-1);
        try {
            SwingUtilities.invokeAndWait(() -> chosen.set(showOptions(title, message, buttons)));
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
            return 0;
        } catch (java.lang.reflect.InvocationTargetException e) {
            System.err.println("[host] the question could not be shown: " + e.getCause());
            return -1;
        }
        return chosen.get() + 1;
    }
}
