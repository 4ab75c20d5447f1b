#pragma once
#include <QString>
#include <QtGlobal>

class QWidget;

// The hint under a card's code box while no record is loaded. A card takes
// part by having a label "lblTipCodigo" (an EtiquetaMarcado shows the framed
// markup, any other label the plain sentence) and its code box "cmbCodigo";
// a window without them is left alone, and nothing here ever fails.
class CodigoTip {
 public:
  static constexpr int kTwipsPorPixel = 15;
  // The label's height and its distance below the code box.
  static constexpr int kAltoTwips = 1920;
  static constexpr int kSeparacionTwips = 90;
  // The height, in pixels, a card keeps free under its code box for the hint.
  static constexpr int AltoReservado() { return (kAltoTwips + kSeparacionTwips) / kTwipsPorPixel; }

  // Places the label under the code box across the window and writes its
  // text, naming the card's title when no name is given.
  static void PrepararTipCodigo(QWidget* ventana, qint32 Ficha, const QString& nombre);
  static void EstablecerTipCodigo(QWidget* ventana, const QString& nombre);
  // Shown while the fields are hidden, hidden while they show.
  static void MostrarTipCodigo(QWidget* ventana, bool CamposVisibles);
};
