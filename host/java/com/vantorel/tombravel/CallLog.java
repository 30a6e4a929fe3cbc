package com.vantorel.tombravel;

import java.util.ArrayList;
import java.util.List;

/**
 * Every call the game made into the host, in order, until it is taken.
 *
 * <p>The taken calls are a JSON array: {@code [{"class":"com/vantorel/tombravel/tombravel",
 * "method":"launchUrl","args":["..."]},...]}. Every argument is a JSON string in the order of
 * the Java signature (ints in decimal, e.g. {@code "1800"}); a null text is JSON null. Texts are
 * escaped for JSON only (quote, backslash, control characters); other characters stay as they
 * are, so Japanese and Chinese texts read back unchanged.
 */
final class CallLog {
    private static final List<String> calls = new ArrayList<>();

    private CallLog() {}

    static synchronized void record(String className, String method, Object... args) {
        StringBuilder json = new StringBuilder(64);
        json.append("{\"class\":");
        appendString(json, className);
        json.append(",\"method\":");
        appendString(json, method);
        json.append(",\"args\":[");
        for (int i = 0; i < args.length; i++) {
            if (i > 0) json.append(',');
            appendString(json, args[i] == null ? null : String.valueOf(args[i]));
        }
        json.append("]}");
        calls.add(json.toString());
    }

    /** The calls since the last take, as a JSON array; the log is empty afterwards. */
    static synchronized String take() {
        String json = "[" + String.join(",", calls) + "]";
        calls.clear();
        return json;
    }

    static void appendString(StringBuilder out, String text) {
        if (text == null) {
            out.append("null");
            return;
        }
        out.append('"');
        for (int i = 0; i < text.length(); i++) {
            char c = text.charAt(i);
            switch (c) {
                case '"': out.append("\\\""); break;
                case '\\': out.append("\\\\"); break;
                case '\n': out.append("\\n"); break;
                case '\r': out.append("\\r"); break;
                case '\t': out.append("\\t"); break;
                default:
                    if (c < 0x20) out.append(String.format("\\u%04x", (int) c));
                    else out.append(c);
            }
        }
        out.append('"');
    }
}
