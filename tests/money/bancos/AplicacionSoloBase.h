/*
 * Lets code that asks for an IAplicacion and an IConectorModulos run with just a database behind
 * it. A library calls Aplicacion() on the connector, and through the pointer it gets it reaches
 * clsDB(), the one answer that carries something real. The remaining overrides return a
 * value-initialised result or do nothing. Neither class owns what it is given: the database must
 * outlive the application object, and that object must outlive the connector.
 */
#pragma once
// The program as a library sees it through its connector: only the
// database is there; every other member answers nothing.
#include "numeros/TasaImpuesto.h"  // IAplicacion.h names it
#include "IAplicacion.h"
#include "IConectorModulos.h"
#include "IInfoFiscalCliente.h"
#include "PeticionPrecio.h"
#include "typeCostoImportacion.h"

// The same return {} fits each return type: false for bool, null for a raw pointer, a null
// QString, an invalid QVariant. Reference and pointer parameters are not written, so after a call
// they hold what the caller had put there.
class AplicacionSoloBase : public IAplicacion {
 public:
  // The pointer is stored as given, null included, and clsDB() hands the same one back. The
  // leading :: is needed because the member function clsDB hides the type of that name inside the
  // class; clsSQLSyntaxEngine and clsOpcionManager need it for the same reason.
  explicit AplicacionSoloBase(::clsDB* db) : db_(db) {}
  ::clsDB* clsDB() const override { return db_; }
  bool ArchivarMI(const QVariantList&) override { return {}; }
  bool AplicacionOK() const override { return {}; }
  ::clsSQLSyntaxEngine* clsSQLSyntaxEngine() const override { return {}; }
  IDatosMonedas* clsDatosMonedas() const override { return {}; }
  IImpuesto* clsImpuesto() const override { return {}; }
  ::clsOpcionManager* clsOpcionManager() const override { return {}; }
  bool TMFHabilitado() const override { return {}; }
  bool TMFActivo() const override { return {}; }
  // False denies whichever permission is asked for, and nothing is written through the QString
  // pointer.
  bool tienePermiso(qint32, const QString&, const QString&, bool, bool, QString*) override { return {}; }
  QString SepDecimal() const override { return {}; }
  QString SepMillar() const override { return {}; }
  // An invalid QVariant is not the same as an empty string: isValid() is false, though toString()
  // still gives an empty QString.
  QVariant DefaultMascaraMoneda() const override { return {}; }
  QVariant DefaultMascaraMonedaExt() const override { return {}; }
  QString Compania_Nombre() const override { return {}; }
  QString Compania_Inventario() const override { return {}; }
  QString Compania_NombreFiscal() const override { return {}; }
  QString Compania_Pais() const override { return {}; }
  QString Compania_Moneda() const override { return {}; }
  QString Compania_Direccion() const override { return {}; }
  QString Compania_PieDocumento() const override { return {}; }
  QString Compania_EncabezadoDocumentoL1() const override { return {}; }
  QString Compania_EncabezadoDocumentoL2() const override { return {}; }
  QString Compania_EncabezadoDocumentoL3() const override { return {}; }
  QString Compania_RIF() const override { return {}; }
  QString Compania_Telefonos() const override { return {}; }
  QString Compania_SedeTelefonos() const override { return {}; }
  typeDatosCompania Compania() const override { return {}; }
  QString Compania_Codigo() const override { return {}; }
  QString Compania_Sede() const override { return {}; }
  // The unique_ptr comes back empty, so a caller has to test it before dereferencing it.
  std::unique_ptr<IInfoFiscalCliente> Compania_InfoFiscal() override { return {}; }
  QString Compania_SedeDireccion() const override { return {}; }
  QString Compania_NombreComercial() const override { return {}; }
  // No company gets chosen: the result is a null string and both references keep the caller's
  // values.
  QString Compania_Seleccionar(QString&, bool&, bool, bool) override { return {}; }
  typeDatosCompania Compania_Seleccionar2(bool&, bool, bool) override { return {}; }
  bool ttControl() const override { return {}; }
  QVariant AgregarMenuItem(const QString&, qint64, const QString&, const QString&, const QString&, const QVariant&, const QString&, bool, bool, bool, bool, const QString&, const QString&) override { return {}; }
  bool Ficha_VentanaBusqueda(const QString&, QString&, const QString&, QObject*, qint32*, const QString&, const QString&) override { return {}; }
  bool MostrarFicha(qint32, QString&, bool, bool, bool, bool, bool, const QVariant&, const QVariant&, const QVariant&, bool, QObject*, bool) override { return {}; }
  QString Ficha_CadenaDeBusquedaEstandar(qint32, const QString&, bool, const QVariant&, const QVariant&, const QVariant&, const QVariant&) override { return {}; }
  bool Ficha_FormPedirElemento(QString&, const QString&, const QString&, const QString&, bool, const QString&, bool, bool) override { return {}; }
  QString vLoadResString(qint32) const override { return {}; }
  void ToolBar_AgregarBoton(const QString&, const QString&, const QString&, qint32) override {}
  void ToolBar_Crear(const QString&, const QString&, qint32) override {}
  void ToolBar_Finalizar(const QString&) override {}
  // The result must be read before the amount: a caller that passes a Monto of 1 still holds 1
  // after the false.
  bool ObtenerFactorCambio(QString&, Monto&, bool, QString&, bool&, bool, bool&) override { return {}; }
  bool UbicarPrecio(PeticionPrecio&) override { return {}; }
  bool ImpuestoActual(QString&, QString&, TasaImpuesto&, bool&, bool, qint32&, TasaImpuesto&, QString&) override { return {}; }
  void AbrirFichaCombo_String(QObject*, QObject*, qint32, const QString&, const QString&, bool, bool, bool, bool, bool, bool, bool, const QString&, bool, bool) override {}
  void DatosUsuario(QString&, QString&, QString&) const override {}
  bool Conector_VentanaVentasOficina(const QString&) override { return {}; }
  bool FuncionApp(const QString&, const QVariantList&) override { return {}; }
  QString SolicitarCapa(const QString&, const QString&, const QString&) override { return {}; }
  QString UnidadPrincipalItem(const QString&) override { return {}; }
  bool ActualizarCostoItemUnidadCapa(const QString&, const QString&, const QString&, const QString&, const Monto&, const typeCostoImportacion&, bool) override { return {}; }
  typeCostoImportacion CostoImportacionVacio(const QString&) override { return {}; }
  QString CodigoMainItem() const override { return {}; }
  // Gives an invalid QDateTime, not the system clock, so code that formats it gets an empty
  // string.
  QDateTime FechaActual(bool) override { return {}; }
  QString idWS() const override { return {}; }
  QString NombreEquipo() const override { return {}; }
  // Answers false without touching the database, even when db_ is set; the Monto and qint32
  // references stay as passed.
  bool InsertarAjusteSistema(const QString&, const QString&, const Monto&, const QString&, const QString&, const QString&, Monto&, const QString&, qint32&, const Monto&, qint32) override { return {}; }
  bool CompletarInfoItemInvCapa(const QString&, const QString&, const QString&, const QString&, bool) override { return {}; }
  bool RegistroExistenciaOK(const QString&, const QString&, qint32&, QString&, const QString&, const QString&, Monto&) override { return {}; }

 private:
  ::clsDB* db_;
};

// A library's connector: the application it is given, or none before the
// user logs in.
class ConectorDePrueba : public IConectorModulos {
 public:
  explicit ConectorDePrueba(IAplicacion* app) : app_(app) {}
  // The pointer is fixed at construction, so a test that covers both the state before login and
  // the one after it needs two connectors.
  IAplicacion* Aplicacion() const override { return app_; }
  QString ClaveCredencial() const override { return {}; }
  // Refuses whatever text is passed, even the null string that ClaveCredencial() returns.
  bool AutenticarCredencialesModulo(const QString&) override { return false; }

 private:
  IAplicacion* app_;
};
