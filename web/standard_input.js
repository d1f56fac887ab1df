// Standard input for the console pane, in place of Emscripten's, which asks with window.prompt.
// The program's read waits, through Asyncify, for the promise that the page's
// Module.readStandardInput(capacity) returns: the bytes of one read, at most capacity of them, and
// none at the end of input. The party reads nothing but standard input.
mergeInto(LibraryManager.library, {
  fd_read: function(fd, iov, iovcnt, pnum) {
    if (fd !== 0) {
      return {{{ cDefine('EBADF') }}};
    }
    var capacity = 0;
    for (var i = 0; i < iovcnt; i++) {
      capacity += HEAPU32[(iov + i * 8 + 4) >> 2];
    }
    return Asyncify.handleSleep(function(wakeUp) {
      Module['readStandardInput'](capacity).then(function(bytes) {
        var copied = 0;
        for (var i = 0; i < iovcnt && copied < bytes.length; i++) {
          var buffer = HEAPU32[(iov + i * 8) >> 2];
          var length = HEAPU32[(iov + i * 8 + 4) >> 2];
          var part = bytes.subarray(copied, copied + length);
          HEAPU8.set(part, buffer);
          copied += part.length;
        }
        HEAPU32[pnum >> 2] = copied;
        wakeUp(0);
      });
    });
  },
});
