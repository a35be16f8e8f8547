// SPDX-License-Identifier: MIT
// What the share sheet found when the game handed it a picture name: "<w>x<h> alpha|opaque", or
// why it could not read the file.
package com.orvelle.wardrova.jvmtest;

import java.awt.image.BufferedImage;
import java.io.File;
import java.io.IOException;
import javax.imageio.ImageIO;

public final class SharedPicture {
  private static File writableDir;
  private static String found = "no picture shared";

  private SharedPicture() {}

  static void setWritableDir(File dir) { writableDir = dir; }

  static String found() { return found; }

  public static void inspect(String name) {
    File file = new File(writableDir, name);
    try {
      BufferedImage image = ImageIO.read(file);
      if (image == null) {
        found = "not a picture: " + file;
        return;
      }
      String alpha = image.getColorModel().hasAlpha() ? "alpha" : "opaque";
      found = image.getWidth() + "x" + image.getHeight() + " " + alpha;
    } catch (IOException e) {
      found = "cannot read " + file + ": " + e.getMessage();
    }
  }
}
