#pragma once
#include <QDateTime>
#include <QString>

struct AlcanceCompania;
class clsZelReportes;

// A report period taken from a cash day (JornadaCaja: one register from
// its opening to its closing), chosen in the program's search window among
// the days of the report's company, the latest first.
class JornadaCajaReporte {
 public:
  explicit JornadaCajaReporte(clsZelReportes& reportes);

  // True once a day was chosen and read: desde gets its opening, idCaja
  // its register and hasta its closing, or, for a day still open, the
  // server's clock now. False, with the three unchanged, when the window
  // was closed without a choice or the day cannot be read. alcance limits
  // the days to the report's company and branch; an empty one lists the
  // days of every company.
  bool SeleccionarJornadaCaja(QDateTime& desde, QDateTime& hasta, QString& idCaja, const AlcanceCompania& alcance);

  // The list the search window shows: key, then the key, register, opening,
  // closing and closing user under their captions, the highest key first.
  QString ConsultaJornadas(const AlcanceCompania& alcance) const;

 private:
  clsZelReportes& reportes_;
};
