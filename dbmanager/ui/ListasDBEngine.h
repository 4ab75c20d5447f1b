#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QString>

class QComboBox;
class QListWidget;
class clsDBEngine;

// Fills a combo or list box with the first column of a query run through
// the connection manager's database object; item data (Qt::UserRole) from
// another column when asked. Row limits as LeerContenidoLista decides them.
class ZEL_DBCNXMANAGER_EXPORT ListasDBEngine {
 public:
  // Clave is kept for the callers' argument lists; the list needs no key.
  static bool LlenarComboBox_ListBox(clsDBEngine& db, const QString& vOrigen, QComboBox* C,
                                     const QString& Clave = {}, bool UsarItemData = false,
                                     const QString& CampoItemData = {}, bool LimpiarLista = true,
                                     bool PosicionarInicial = false, qint32 LimiteListadoLlenar = 0,
                                     bool NoLlenarSiTraspasaLimite = false);
  static bool LlenarComboBox_ListBox(clsDBEngine& db, const QString& vOrigen, QListWidget* C,
                                     const QString& Clave = {}, bool UsarItemData = false,
                                     const QString& CampoItemData = {}, bool LimpiarLista = true,
                                     bool PosicionarInicial = false, qint32 LimiteListadoLlenar = 0,
                                     bool NoLlenarSiTraspasaLimite = false);
};
