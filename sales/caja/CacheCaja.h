#pragma once
#include <QString>

#include <map>
#include <set>
#include <tuple>
#include <mutex>
#include <optional>

// What the sale module remembers about cash between two questions: the box
// of this workstation and, for each box on its own, whether it was open
// when last read. A box's answer is never given for another box. Opening
// or closing a box in the cash window forgets it, so that the next question
// reads it again; a posting never relies on it and reads the box itself.
class CacheCaja {
 public:
  // The one the whole program shares.
  static CacheCaja& Proceso();

  // The box last read for the workstation; empty until read, or when it
  // was read for another workstation.
  QString CajaEstacion(const QString& idEstacion) const;
  void RecordarCajaEstacion(const QString& idEstacion, const QString& idCaja);

  std::optional<bool> Estado(const QString& idCaja) const;
  void RecordarEstado(const QString& idCaja, bool abierta);
  // The box was opened or closed: its state is read again. An empty code
  // forgets every box (and the workstation's box, and what was told).
  void Olvidar(const QString& idCaja = QString());
  // True the first time a workstation asks it for a box's opening, false
  // after: the word that another station holds the box is given once a
  // shift. Not forgotten by Olvidar of one box.
  bool PrimeraVezApertura(const QString& idEstacion, const QString& idCaja, qint32 idApertura);

 private:
  static QString clave(const QString& idCaja) { return idCaja.trimmed().toUpper(); }

  mutable std::mutex m_;
  QString estacion_;
  QString cajaEstacion_;
  std::map<QString, bool> estados_;
  std::set<std::tuple<QString, QString, qint32>> aperturasAvisadas_;
};
