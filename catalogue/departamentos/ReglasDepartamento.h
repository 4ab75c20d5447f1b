#pragma once
#include <QString>
#include <QStringList>

#include <optional>

#include "departamentos/DatosDepartamento.h"

class clsDB;

// What an item takes from its department, read once and never written: how
// its serials, lots, sale lines, services, taxes and liquor class behave.
// The item rules and documents ask it instead of reading Departamentos.
class ReglasDepartamento {
 public:
  explicit ReglasDepartamento(const DatosDepartamento& d) : d_(d) {}

  // The department's rules; no value when it does not exist or cannot be
  // read. With a company branch the municipal rate is that branch's.
  static std::optional<ReglasDepartamento> Leer(clsDB& db, const QString& idDepartamento,
                                                const QString& idCompania = {}, const QString& idSede = {});

  const QString& Codigo() const { return d_.idDepartamento; }
  const QString& Descripcion() const { return d_.Descripcion; }
  const QString& Clase() const { return d_.ClaseDepartamento; }

  // Serials.
  bool RequiereSeriales() const { return d_.RequiereSeriales; }
  qint32 SerialesAlternos() const { return d_.RequiereSeriales ? d_.NumeroSerialesComplementarios : 0; }
  QString RotuloSerial() const;
  qint32 ReglasSeriales() const { return d_.RequerirReglasSeriales; }
  const QString& MascaraSeriales() const { return d_.SerialesMascara; }

  // Stock.
  bool AplicaCapas() const { return d_.AplicaCapas; }
  bool CapasPerecederas() const { return d_.AplicaCapas && d_.AplicaCapasPerecedero; }
  // Items are entered by scanning their lot label.
  bool CapasObligarEtiqueta() const { return d_.AplicaCapas; }
  bool CalcularMinimos() const { return d_.CalcularMinimos; }
  qint32 DiasCalculoPromedio() const { return d_.DiasCalculoPromedio; }
  qint32 DiasMinimo1() const { return d_.DiasMinimo1; }
  qint32 DiasMinimo2() const { return d_.DiasMinimo2; }
  bool AsignarCuentaContable() const { return d_.AsignarCuentaContable; }
  // Chosen on the item card only with a permission.
  bool Bloqueado() const { return d_.Bloqueado; }
  bool UsoInterno() const { return d_.UsoInterno; }

  // Sale lines.
  bool SolicitarCategoriaRenglon() const { return d_.SolicitarCategoriaTransaccion; }
  bool ObligarCategoriaRenglon() const { return d_.ObligarCategoriaTransaccion; }
  // Whether a sale line of the department asks for its line category.
  bool DebePedirCategoriaRenglon(const QString& categoriaActual) const;
  // 0: no limit.
  qint32 MaxCantidadRenglonVenta() const { return d_.MaxCantidadRenglonVenta; }
  // The department whose items a sale must also include; empty: none.
  const QString& DepartamentoRequerido() const { return d_.idDepartamentoRequerido; }
  // Percentage of costs outside production (12.5 for 12.5 %).
  const Monto& PorcentajeCAP() const { return d_.PorcentajeCAP; }

  // Services.
  bool EsServicio() const { return d_.EsServicio; }
  qint32 ModoServicio() const { return d_.ServicioModo; }
  bool EsModoUnServidor() const { return d_.ServicioModo == 2; }
  // Mode 0: the percentage shared; mode 1: the maximum fixed amount.
  const Monto& MontoServicio() const { return d_.ServicioMonto; }
  const Monto& PorcentajeDeducirTDC() const { return d_.ServicioDeducirTDC; }
  qint32 MaximoServidores() const { return EsModoUnServidor() ? 1 : d_.ServicioMaximoServidores; }
  bool RequiereFechaInicio() const { return d_.ServicioRequiereFechaInicio; }
  bool RequiereFechaFin() const { return d_.ServicioRequiereFechaFin; }
  bool RequiereFinanciamiento() const { return d_.ServicioRequiereFinanciamiento; }
  bool RequiereInsumos() const { return d_.ServicioRequiereInsumos; }
  bool EsCambioDeItems() const { return d_.ServicioEsCambioDeItems; }
  const QString& MascaraServicio() const { return d_.ServicioMascara; }
  const QString& ServidorPredeterminado() const { return d_.ServicioServidorPredeterminado; }
  const QString& RolPredeterminado() const { return d_.ServicioRolPredeterminado; }
  const QString& PieDocumentoServicio() const { return d_.ServicioPieDocumento; }
  // The roles a line may be served in; empty: any role.
  const QStringList& RolesPermitidos() const { return d_.RolesServicio; }
  bool RolPermitido(const QString& idRol) const;

  // Taxes.
  qint32 ClaseImpuesto() const { return d_.ClaseI; }
  const Monto& TasaArancel() const { return d_.TasaArancelActual; }
  const Monto& TasaImpuestoMunicipal() const { return d_.PorcentajeImpuestoMunicipal; }

  // Liquors.
  bool SonLicores() const { return d_.SonLicores; }
  bool LicoresImportados() const { return d_.LicoresImportado; }
  // idValor of TablaIALClasificacion; -1 when none.
  qint32 ClasificacionLicor() const { return d_.LicoresClasificacion; }

 private:
  DatosDepartamento d_;
};
