#pragma once
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include "diseno/ClavesDiseno.h"

class QAbstractItemView;
class QWidget;

// The layout memory a window installs once, when it is created: the window
// and the lists it names get their stored layouts back the first time the
// window is shown (or centred, and the lists fitted or given the window's
// default widths, when nothing is stored), and are saved each time the
// window is hidden or closed - the lists first, then the window.
//
//   MemoriaVentana::Instalar(this)->RecordarLista(lvLineas, {50, 120, 80});
class MemoriaVentana : public QObject {
  Q_OBJECT

 public:
  // Owned by the window; installing twice gives the one already there.
  static MemoriaVentana* Instalar(QWidget* ventana, const QString& modulo = ClavesDiseno::kModuloPrincipal);
  static MemoriaVentana* De(const QWidget* ventana);

  // anchosPorDefecto: pixels, from the first column; applied when no
  // complete layout is stored (none given: the widths the list's columns
  // have now). touch: the list has a touch layout.
  MemoriaVentana* RecordarLista(QAbstractItemView* lista, const QList<int>& anchosPorDefecto = {}, bool touch = false,
                                const QString& sufijo = QString());

  bool Restaurada() const { return restaurada_; }
  // Saves now (the window does it by itself when hidden).
  void Guardar();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  MemoriaVentana(QWidget* ventana, const QString& modulo);
  void restaurar();

  struct Lista {
    QPointer<QAbstractItemView> vista;
    QList<int> anchos;
    bool touch = false;
    QString sufijo;
  };

  QWidget* ventana_;
  QString modulo_;
  bool restaurada_ = false;
  QList<Lista> listas_;
};
