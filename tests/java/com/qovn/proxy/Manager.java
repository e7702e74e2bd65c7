package com.qovn.proxy;

/** Stands where the native SDK does, and remembers what it is told. */
public final class Manager {
    private static final StringBuilder calls = new StringBuilder();

    public static void report(String event) {
        if (event.equals("fail")) throw new IllegalStateException("the SDK is not ready");
        calls.append("report(").append(event).append(") ");
    }

    /** Has a result, which the bridge must not mind. */
    public static boolean setRechargeUrl(String url) {
        calls.append("setRechargeUrl(").append(url).append(") ");
        return true;
    }

    public static byte[] calls() {
        return calls.toString().getBytes(java.nio.charset.StandardCharsets.UTF_8);
    }
}
