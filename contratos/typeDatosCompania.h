#pragma once
#include <QString>
#include <QtGlobal>

// One company branch as the selection window offers it and as the session
// keeps it. The member order and widths are fixed: the record is handed to
// the libraries as it stands (spare members included).
struct typeDatosCompania {
  struct TresLineas {
    QString L1, L2, L3;
  };

  QString idCompania;          // 1 Companias.idCompania
  QString idCompaniaSede;      // 2 CompaniasSede.idCompaniaSede
  QString Inv;                 // 3 CompaniasSede.Inv
  bool Activo = false;         // 4 Companias.Activo
  bool AplicaVelmoraWeb = false;  // 5 CompaniasSede.AplicaVelmoraWeb
  QString Descripcion;         // 6 registered name
  QString NombreComercial;     // 7
  QString RIF;                 // 8 tax id
  QString Direccion;           // 9 company address
  QString Telefonos;           // 10 company telephones
  QString Reservado1;          // 11 never filled
  QString SedeDireccion;       // 12 branch address
  QString SedeTelefonos;       // 13 branch telephones
  qint32 Reservado2 = 0;       // 14 never filled
  bool RetieneIVA1 = false;    // 15-18 all from Companias.RetieneIVAAProveedores
  bool RetieneIVA2 = false;
  bool RetieneIVA3 = false;
  bool RetieneIVA4 = false;
  qint64 Reservado3 = 0;       // 19 never filled
  QString idPais;              // 20 stored upper case ("VE", "CO", "MX", "PA", "DO"); compared without case
  QString idMoneda;            // 21
  QString SedeDescripcion;     // 22 branch name
  TresLineas EncabezadoDoc;    // 23 EncDoc1..3, trimmed
  TresLineas PieDoc;           // 24 PieDoc1..3, trimmed (line 1 = branch address when PieDoc1 is empty)
};
