#pragma once
#include <QImage>
#include <QString>
#include <QtGlobal>

#include <vector>

#include "CuadroEscaner.h"

// The picture made of the frames a scanner sent. What a scanner says of its
// frames is outside input: every size is checked before anything is
// allocated (no overflow, the picture within the allocation limit of
// outside pictures), a frame with fewer bytes than its lines need makes no
// picture, and bytes past the last announced line are left out.
//
// Pictures: 1-bit gray gives a two-colour picture (a set bit is black),
// 8-bit gray Grayscale8, 16-bit gray Grayscale16, 1- and 8-bit colour
// RGB888, 16-bit colour RGBX64.
class ConversionCuadrosEscaner {
 public:
  // A null picture, with the reason in error, when the frames make none.
  static QImage Imagen(const std::vector<CuadroEscaner>& cuadros, QString* error = nullptr);

  // Whether the parameters of a frame (its bytes aside) can make a picture.
  static bool ParametrosValidos(const CuadroEscaner& cuadro, QString* error = nullptr);
  // The most bytes worth keeping of a frame with these parameters: its
  // lines' bytes when it tells them, else as many whole lines as the
  // allocation limit allows. 0 for parameters that are not valid.
  static qint64 BytesMaximos(const CuadroEscaner& cuadro);
  // The allocation limit of a picture, in bytes.
  static qint64 LimiteBytes();
};
