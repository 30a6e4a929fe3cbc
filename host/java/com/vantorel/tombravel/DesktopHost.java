package com.vantorel.tombravel;

import java.awt.GraphicsEnvironment;
import java.util.ArrayList;
import java.util.List;
import javax.swing.JOptionPane;
import javax.swing.SwingUtilities;

/**
 * The desktop's stand-in for the phone's screens. Off by default (tests and the driver answer
 * for the player themselves); switched on with -Dkelpo.host.desktop=true or
 * tombravel.setDesktopMode(true). Dialogs open on Swing's thread and never block the game; their
 * answers go through the native queue like any other callback.
 */
final class DesktopHost {
    private static volatile boolean enabled = Boolean.getBoolean("kelpo.host.desktop");
    // Two seconds at the game's 60 ticks a second.
    private static final int HEADLESS_ADVERTISEMENT_TICKS = 120;

    private DesktopHost() {}

    static void setEnabled(boolean on) {
        enabled = on;
    }

    static boolean isEnabled() {
        return enabled;
    }

    /** Prints what a phone would open or post, so a desktop player sees it. */
    static void report(String what) {
        if (enabled) System.out.println("[host] " + what);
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
            int chosen = JOptionPane.showOptionDialog(null, message, title, JOptionPane.DEFAULT_OPTION,
                    JOptionPane.PLAIN_MESSAGE, null, labels.toArray(), labels.get(0));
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
        if (GraphicsEnvironment.isHeadless()) {
            report("exit screen (no display to ask on)");
            return;
        }
        SwingUtilities.invokeLater(() -> {
            int chosen = JOptionPane.showConfirmDialog(null, "Leave the game?", "Kelpo", JOptionPane.YES_NO_OPTION);
            if (chosen == JOptionPane.YES_OPTION) NativeQueue.add("AndroidAidOnPush");
            else if (chosen == JOptionPane.NO_OPTION) NativeQueue.add("AdfuriPopClosedEXITCancel");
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
        SwingUtilities.invokeLater(() -> {
            Object[] close = {"Close"};
            JOptionPane.showOptionDialog(null, "A full-screen advertisement (" + which + ") would show here.",
                    "Advertisement", JOptionPane.DEFAULT_OPTION, JOptionPane.PLAIN_MESSAGE, null, close, close[0]);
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
}
