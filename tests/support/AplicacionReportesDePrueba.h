#pragma once
// The program as the report library sees it through its connector, for the
// report tests: the test's database and its dialect, the permissions the
// test grants by number (every check is counted), the company values the
// test sets and the option store when the test has one. Every other member
// answers nothing.
#include <QMap>
#include <QSet>

#include "numeros/TasaImpuesto.h"  // IAplicacion.h names it
#include "IAplicacion.h"
#include "IConectorModulos.h"
#include <functional>

#include "IInfoFiscalCliente.h"
#include "PeticionPrecio.h"
#include "typeCostoImportacion.h"
#include "clsDB.h"
#include "clsSQLSyntaxEngine.h"
#include "IdentificadoresReales.h"

class AplicacionReportesDePrueba : public IAplicacion {
 public:
  // Fields left unset stay null strings, so the matching getters return an empty text rather than
  // a placeholder.
  struct ValoresCompania {
    QString Codigo, Sede, Inventario, Nombre, NombreFiscal, Pais, Direccion, Telefonos, RIF, PieDocumento;
  };

  // A null database is accepted: AplicacionOK() then answers false and clsSQLSyntaxEngine()
  // returns null.
  explicit AplicacionReportesDePrueba(::clsDB* db) : db_(db) {}

  // --- What the test sets.
  void Conceder(qint32 permiso, bool si = true) {
    // Permissions form a set, so granting one twice is the same as granting it once and a single
    // removal revokes it. The question counts are left as they were.
    if (si)
      permisos_.insert(permiso);
    else
      permisos_.remove(permiso);
  }
  // Adds to what is already granted; permissions from earlier calls stay in force.
  void ConcederTodos(std::initializer_list<qint32> permisos) {
    for (qint32 p : permisos) permisos_.insert(p);
  }
  // How many times a permission was asked (module "REPORTES" or any other).
  int VecesPreguntado(qint32 permiso) const { return preguntas_.value(permiso); }
  // Adds up the questions, not the distinct permissions: one asked three times and another asked
  // once give 4, not 2.
  int PermisosPreguntados() const {
    int n = 0;
    for (int v : preguntas_) n += v;
    return n;
  }
  // The extension module each permission was last asked under.
  QString ModuloPreguntado(qint32 permiso) const { return modulos_.value(permiso); }
  // Returns the live struct, so a test can assign single fields at any time. The trailing
  // underscore keeps it apart from the Compania() override, which does not read these values.
  ValoresCompania& Compania_() { return compania_; }
  void OpcionManager(::clsOpcionManager* o) { opciones_ = o; }
  void FijarTMFHabilitado(bool v) { tmfHabilitado_ = v; }

  // --- IAplicacion.
  ::clsDB* clsDB() const override { return db_; }
  // The dialect of the database as connected now.
  ::clsSQLSyntaxEngine* clsSQLSyntaxEngine() const override {
    if (!db_) return nullptr;
    // The dialect is passed on again at each call, so a database that has changed dialect since
    // the last one is followed. The same engine object is returned each time, so a pointer kept
    // from an earlier call sees the new dialect too.
    sintaxis_.SintaxisSQL(db_->SintaxisSQL());
    return &sintaxis_;
  }
  ::clsOpcionManager* clsOpcionManager() const override { return opciones_; }
  // The answer depends on the number alone: a permission granted here is granted under any module.
  // The QString pointer is never written to, even on refusal.
  bool tienePermiso(qint32 permiso, const QString&, const QString& modulo, bool, bool, QString*) override {
    // Counted before the answer is known, so refused checks count as well. A first question
    // creates the entry at 0 and raises it to 1.
    ++preguntas_[permiso];
    modulos_[permiso] = modulo;
    return permisos_.contains(permiso);
  }
  bool TMFHabilitado() const override { return tmfHabilitado_; }
  QString Compania_Nombre() const override { return compania_.Nombre; }
  QString Compania_Inventario() const override { return compania_.Inventario; }
  QString Compania_NombreFiscal() const override { return compania_.NombreFiscal; }
  QString Compania_Pais() const override { return compania_.Pais; }
  QString Compania_Direccion() const override { return compania_.Direccion; }
  QString Compania_PieDocumento() const override { return compania_.PieDocumento; }
  QString Compania_RIF() const override { return compania_.RIF; }
  QString Compania_Telefonos() const override { return compania_.Telefonos; }
  QString Compania_Codigo() const override { return compania_.Codigo; }
  QString Compania_Sede() const override { return compania_.Sede; }

  // Answers success although nothing is kept, so a caller that stops on failure carries on.
  bool ArchivarMI(const QVariantList&) override { return true; }
  bool AplicacionOK() const override { return db_ != nullptr; }
  // For a pointer, the empty braces mean null; elsewhere in these stubs they give false, an empty
  // string or an invalid QVariant.
  IDatosMonedas* clsDatosMonedas() const override { return {}; }
  IImpuesto* clsImpuesto() const override { return {}; }
  // Stays false whatever FijarTMFHabilitado() was given; that setter drives TMFHabilitado() alone.
  bool TMFActivo() const override { return {}; }
  // Fixed here together with the thousands separator, so expected texts do not depend on the
  // machine's locale: 1234.5 with two decimals reads 1.234,50.
  QString SepDecimal() const override { return QStringLiteral(","); }
  QString SepMillar() const override { return QStringLiteral("."); }
  QVariant DefaultMascaraMoneda() const override { return {}; }
  QVariant DefaultMascaraMonedaExt() const override { return {}; }
  QString Compania_Moneda() const override { return {}; }
  QString Compania_EncabezadoDocumentoL1() const override { return {}; }
  QString Compania_EncabezadoDocumentoL2() const override { return {}; }
  QString Compania_EncabezadoDocumentoL3() const override { return {}; }
  QString Compania_SedeTelefonos() const override { return {}; }
  // A default-built struct, not a copy of the values set through Compania_().
  typeDatosCompania Compania() const override { return {}; }
  // None unless the test gives its company's country identity.
  std::function<std::unique_ptr<IInfoFiscalCliente>()> InfoFiscal;
  std::unique_ptr<IInfoFiscalCliente> Compania_InfoFiscal() override {
    // Calling an empty std::function throws, hence the test before it. When a factory is set it
    // runs at every call, and the caller owns the object it returns.
    return InfoFiscal ? InfoFiscal() : std::unique_ptr<IInfoFiscalCliente>();
  }
  QString Compania_SedeDireccion() const override { return {}; }
  QString Compania_NombreComercial() const override { return {}; }
  QString Compania_Seleccionar(QString&, bool& acepto, bool, bool) override {
    // Written explicitly because the caller's flag may already be true; the empty result then
    // reads as a selection that was not accepted.
    acepto = false;
    return {};
  }
  typeDatosCompania Compania_Seleccionar2(bool& acepto, bool, bool) override {
    acepto = false;
    return {};
  }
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
  // Returns false and leaves the reference arguments untouched, so the caller keeps whatever
  // values it passed in.
  bool ObtenerFactorCambio(QString&, Monto&, bool, QString&, bool&, bool, bool&) override { return {}; }
  bool UbicarPrecio(PeticionPrecio&) override { return {}; }
  bool ImpuestoActual(QString&, QString&, TasaImpuesto&, bool&, bool, qint32&, TasaImpuesto&, QString&) override { return {}; }
  void AbrirFichaCombo_String(QObject*, QObject*, qint32, const QString&, const QString&, bool, bool, bool, bool, bool, bool, bool, const QString&, bool, bool) override {}
  void DatosUsuario(QString& usuario, QString& grupo, QString& vendedor) const override {
    usuario = QStringLiteral("PRUEBA");
    // Cleared so that text already in the caller's variables is not taken for a group or a seller.
    grupo.clear();
    vendedor.clear();
  }
  bool Conector_VentanaVentasOficina(const QString&) override { return {}; }
  // Keeps the name and drops the arguments, then answers false. Names stay in call order, repeats
  // included.
  bool FuncionApp(const QString& nombre, const QVariantList&) override {
    funciones_.append(nombre);
    return {};
  }
  QStringList FuncionesLlamadas() const { return funciones_; }
  QString SolicitarCapa(const QString&, const QString&, const QString&) override { return {}; }
  QString UnidadPrincipalItem(const QString&) override { return {}; }
  bool ActualizarCostoItemUnidadCapa(const QString&, const QString&, const QString&, const QString&, const Monto&, const typeCostoImportacion&, bool) override { return {}; }
  typeCostoImportacion CostoImportacionVacio(const QString&) override { return {}; }
  QString CodigoMainItem() const override { return QStringLiteral("DEF"); }
  // The real clock, with the flag ignored: two calls may differ, so a test cannot expect one exact
  // time.
  QDateTime FechaActual(bool) override { return QDateTime::currentDateTime(); }
  QString idWS() const override { return reales::Estacion(); }
  QString NombreEquipo() const override { return QStringLiteral("EQUIPO-PRUEBA"); }
  bool InsertarAjusteSistema(const QString&, const QString&, const Monto&, const QString&, const QString&, const QString&, Monto&, const QString&, qint32&, const Monto&, qint32) override { return {}; }
  bool CompletarInfoItemInvCapa(const QString&, const QString&, const QString&, const QString&, bool) override { return {}; }
  bool RegistroExistenciaOK(const QString&, const QString&, qint32&, QString&, const QString&, const QString&, Monto&) override { return {}; }

 private:
  ::clsDB* db_;
  // Mutable because the const getter updates its dialect before handing it out.
  mutable ::clsSQLSyntaxEngine sintaxis_;
  ::clsOpcionManager* opciones_ = nullptr;
  QSet<qint32> permisos_;
  // Read with value(), which gives 0 for a permission never asked and adds no entry.
  QMap<qint32, int> preguntas_;
  QMap<qint32, QString> modulos_;
  ValoresCompania compania_;
  QStringList funciones_;
  bool tmfHabilitado_ = false;
};

// The report library's connector: the application it is given, or none
// before the user logs in.
class ConectorReportesDePrueba : public IConectorModulos {
 public:
  // The pointer is set once and has no setter, so going from no application to one takes a second
  // connector.
  explicit ConectorReportesDePrueba(IAplicacion* app) : app_(app) {}
  IAplicacion* Aplicacion() const override { return app_; }
  QString ClaveCredencial() const override { return {}; }
  // Refuses whatever credential it is given, and the refusal does not affect what Aplicacion()
  // returns.
  bool AutenticarCredencialesModulo(const QString&) override { return false; }

 private:
  IAplicacion* app_;
};
