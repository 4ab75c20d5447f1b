#pragma once
#include <QString>
#include <QtGlobal>

// One field of a descriptor mask: what it asks, with which control, where
// on the form (twips from the form's margin) and whether it must be filled.
struct CampoMascaraServicio {
  static constexpr qint32 kCasilla = 0;  // check box: "Si" / "No"
  static constexpr qint32 kTexto = 1;    // label and text box
  static constexpr qint32 kMarca = 2;    // label and the brand list
  static constexpr qint32 kIMEI = 3;     // as a text, with the IMEI check button

  qint32 idCampo = 0;
  QString Caption;
  qint32 TipoCampo = kTexto;
  qint32 LongitudCampo = 0;  // 0 or less: no limit
  qint32 cX = 0, cY = 0, cW = 0, cH = 0;
  bool CampoRequerido = false;
  bool MostrarSiempre = false;

  // Kinds 1 to 3 hold a text; a check box a tick; any other kind nothing.
  bool EsTexto() const { return TipoCampo == kTexto || TipoCampo == kMarca || TipoCampo == kIMEI; }
  bool TieneControl() const { return TipoCampo == kCasilla || EsTexto(); }
};
