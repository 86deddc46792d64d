// The game's calls into its page (frontends/web/page_calls.h). The page's
// own script (page.js) holds the canvas, the sound and the storage; these
// only pass the game's bytes to it.
mergeInto(LibraryManager.library, {
  korindel_show_picture: function (rgba, width, height, x, y, changedWidth, changedHeight) {
    window.korindelPage.showPicture(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height,
                                    x, y, changedWidth, changedHeight);
  },
  korindel_show_cursor: function (shown, x, y, width, height, red, green, blue) {
    window.korindelPage.showCursor(shown !== 0, x, y, width, height, red, green, blue);
  },
  korindel_queue_sound: function (samples, count, rate) {
    window.korindelPage.queueSound(HEAP16.subarray(samples >> 1, (samples >> 1) + count), rate);
  },
  korindel_sound_queued_s: function () {
    return window.korindelPage.soundQueuedSeconds();
  },
  korindel_page_now_ms: function () {
    return performance.now();
  },
  korindel_wait: function (ms) {
    return Asyncify.handleSleep(function (wakeUp) {
      window.korindelPage.waitForKeyOr(ms, wakeUp);
    });
  },
  korindel_keep_file: function (name, bytes, length) {
    var fileName = UTF8ToString(name);
    var copy = HEAPU8.slice(bytes, bytes + length);
    return Asyncify.handleSleep(function (wakeUp) {
      window.korindelPage.keepFile(fileName, copy).then(wakeUp, function () { wakeUp(3); });
    });
  },
  korindel_say: function (line) {
    window.korindelPage.say(UTF8ToString(line));
  },
  korindel_stop_speaking: function () {
    window.korindelPage.stopSpeaking();
  },
  korindel_speaking: function () {
    return window.korindelPage.speaking() ? 1 : 0;
  },
  korindel_last_sitting_left: function () {
    return window.korindelPage.lastSittingLeft() ? 1 : 0;
  },
  korindel_carry_on: function () {
    return window.korindelPage.carryOn() ? 1 : 0;
  },
  korindel_game_ended: function () {
    window.korindelPage.gameEnded();
  },
});
