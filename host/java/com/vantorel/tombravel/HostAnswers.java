package com.vantorel.tombravel;

import java.util.HashMap;
import java.util.HashSet;
import java.util.Map;
import java.util.Set;

/** What the host answers, as a phone would: return values and, for tests, methods that fail. */
final class HostAnswers {
    private static final Map<String, Integer> values = new HashMap<>();
    private static final Set<String> failing = new HashSet<>();

    static {
        values.put("SearchYTIntent_GO", 1);  // the video app is installed
    }

    private HostAnswers() {}

    static synchronized void set(String method, int value) {
        values.put(method, value);
    }

    static synchronized int get(String method, int fallback) {
        Integer v = values.get(method);
        return v == null ? fallback : v;
    }

    static synchronized void setFailing(String method, boolean fail) {
        if (fail) failing.add(method);
        else failing.remove(method);
    }

    /** Throws as a broken host method would, after the call has been recorded. */
    static void failIfAsked(String method) {
        boolean fail;
        synchronized (HostAnswers.class) {
            fail = failing.contains(method);
        }
        if (fail) throw new IllegalStateException("host method " + method + " failed on request");
    }
}
