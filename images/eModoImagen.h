#pragma once

// The picture modes of the image store; each gives the largest stored size.
enum eModoImagen : int {
  eModoImagenFotografia = 0,
  eModoImagenDocumento = 1,
  eModoImagenBotonera32 = 2,
  eModoImagenBotonera48 = 3,
  eModoImagenBotonera64 = 4,
  eModoImagenBotonera96 = 5,
  eModoImagenBotonera128 = 6,
  eModoImagenBotonera160 = 12,
  eModoImagenBotonera256 = 7,
  eModoImagenBotoneraPosP = 8,
  eModoImagenBotoneraPosG = 9,
  eModoImagenLogoReportes = 10,
  eModoImagenFotoCarnet = 11,
};
