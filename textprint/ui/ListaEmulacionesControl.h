#pragma once
#include <QList>
#include <QPair>
#include <QString>

class QComboBox;
class QListWidget;
class clsJqdDefinicionImpresora;

// Fills a combo or a list with the twelve emulations: the text "01 Epson
// ESC/P" and the id as the item's data (callers find an emulation by the
// data, never by the text). The control is cleared first.
class ListaEmulacionesControl {
 public:
  static void Llenar(QComboBox* c, const clsJqdDefinicionImpresora& definicion);
  static void Llenar(QListWidget* c, const clsJqdDefinicionImpresora& definicion);
  static void Llenar(QComboBox* c, const QList<QPair<QString, int>>& emulaciones);
  static void Llenar(QListWidget* c, const QList<QPair<QString, int>>& emulaciones);
};
