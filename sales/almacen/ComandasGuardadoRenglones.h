#pragma once
#include <QString>
#include <QtGlobal>

class clsDB;
class clsRenglonFactura;

// The kitchen tickets of a sale's lines, made in the save of its lines.
class ComandasGuardadoRenglones {
 public:
  // Gives each stored line of sale idVenta that goes to the kitchen and
  // still lacks its ticket a new one (an annulment ticket for a removed
  // line): at most one ticket of each kind per call. Runs in the save's
  // transaction and never prints: the tickets wait in the collection until
  // the caller, after commit, sends them (LineasRestaurante::
  // EnviarComandasEnCola). False with the reason when a ticket or a row
  // cannot be written.
  static bool PendientesOK(clsRenglonFactura& renglones, clsDB& db, qint32 idVenta, QString& razon);
  // The annulment of a whole account: the lines of sale idVenta the
  // kitchen already has, and not taken back yet, go on one annulment
  // ticket, in the caller's transaction; none is made when the kitchen has
  // nothing of it. The caller sends it after commit
  // (IComandas::ImprimirComandasVenta).
  static bool AnulacionCuentaOK(clsDB& db, qint32 idVenta, QString& razon);
};
