#pragma once
#include <QList>
#include <QString>
#include <QtGlobal>

#include <limits>

class clsDB;

// A required number of items shared out among the items of an option
// group at sale time (three drinks among four kinds): a whole count per
// item, and the selection is complete only when the counts add up to the
// required number exactly. Nothing is stored; the sale line reads the
// counts back.
class SeleccionMultiple {
 public:
  enum class Estado { Faltan, Listo, Excede };
  struct Renglon {
    QString TextoBoton;
    QString idItem;
    qint32 Cantidad = 0;
  };

  // The group's rows in the order the database gives, every count 0; false
  // for an empty group or a failed read (no rows then).
  bool Cargar(clsDB& db, const QString& grupo, qint32 requerido);
  // Rows given directly (a test, a list read elsewhere).
  void Establecer(const QString& grupo, qint32 requerido, const QList<Renglon>& renglones);

  const QString& Grupo() const { return grupo_; }
  qint32 Requerido() const { return requerido_; }
  qint32 NumeroRenglones() const { return static_cast<qint32>(renglones_.size()); }
  // Rows 1 to NumeroRenglones.
  const Renglon& renglon(qint32 n) const { return renglones_.at(n - 1); }

  qint32 Total() const;
  Estado EstadoSeleccion() const;
  // "Seleccionado 2 de 3", or "Listo para continuar!!!" once complete.
  QString TextoEstado() const;
  // What is still missing, 0 when nothing (or more than enough) is chosen.
  qint32 Faltante() const;

  // "1" sets the row to 1, "0" to 0; a typed count below 0 counts 0.
  void PonerUno(qint32 n) { poner(n, 1); }
  void PonerCero(qint32 n) { poner(n, 0); }
  void Poner(qint32 n, qint32 cantidad) { poner(n, cantidad < 0 ? 0 : cantidad); }

  bool Completa() const { return EstadoSeleccion() == Estado::Listo; }
  // The refusal of an incomplete accept.
  QString TextoIncompleta() const;

 private:
  void poner(qint32 n, qint32 cantidad);

  QString grupo_;
  qint32 requerido_ = 0;
  QList<Renglon> renglones_;
};
