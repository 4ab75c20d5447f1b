#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "numeros/Monto.h"

// One department as the department card shows and stores it. Percentages
// hold what the user sees (12.5 for twelve and a half per cent); the store
// keeps them as fractions. Numbers are already whole numbers here: the card
// parses its boxes before anything reaches the store.
struct DatosDepartamento {
  static constexpr qint32 kSerialesRequeridos = 3;
  static constexpr qint32 kSerialesNoRequeridos = 1;

  QString idDepartamento;
  QString Descripcion;
  QString ClaseDepartamento = QStringLiteral("DEF");

  // Serials.
  bool RequiereSeriales = false;           // RequerirSeriales 3 / 1
  qint32 NumeroSerialesComplementarios = 0;  // 0 or 1
  QString RotuloSerial;                    // blank is stored "S/N"
  qint32 RequerirReglasSeriales = 0;       // 0 to 7
  QString SerialesMascara;                 // empty: none

  // Sales.
  bool SolicitarCategoriaTransaccion = false;
  bool ObligarCategoriaTransaccion = false;
  qint32 MaxCantidadRenglonVenta = 0;
  Monto PorcentajeCAP;                     // percentage
  // The department whose items a sale must also include; empty: none.
  QString idDepartamentoRequerido;

  // Stock.
  bool CalcularMinimos = false;
  qint32 DiasCalculoPromedio = 0;
  qint32 DiasMinimo1 = 0;
  qint32 DiasMinimo2 = 0;
  bool AplicaCapas = false;
  bool AplicaCapasPerecedero = false;      // only kept while AplicaCapas
  bool AsignarCuentaContable = false;
  bool Bloqueado = false;
  bool UsoInterno = false;

  // Services.
  bool EsServicio = false;
  qint32 ServicioModo = 0;                 // 0 % shared, 1 fixed amount, 2 company and one server
  Monto ServicioMonto;                     // a percentage in mode 0, an amount otherwise
  Monto ServicioDeducirTDC;                // percentage
  qint32 ServicioMaximoServidores = 1;
  bool ServicioRequiereFechaInicio = false;
  bool ServicioRequiereFechaFin = false;
  bool ServicioRequiereFinanciamiento = false;
  bool ServicioRequiereInsumos = false;
  bool ServicioEsCambioDeItems = false;
  QString ServicioMascara;                 // empty: none
  // Both or neither: a default server without its role is none.
  QString ServicioServidorPredeterminado;
  QString ServicioRolPredeterminado;
  QString ServicioPieDocumento;            // blank is stored NULL
  QStringList RolesServicio;               // roles the services are restricted to

  // Taxes.
  qint32 ClaseI = 0;                       // 0 General, 1 Reducida, 2 General mas adicional
  Monto TasaArancelActual;                 // percentage
  Monto PorcentajeImpuestoMunicipal;       // percentage, of the current company branch

  // Liquors.
  bool SonLicores = false;
  bool LicoresImportado = false;
  qint32 LicoresClasificacion = -1;        // idValor; -1: none
};
