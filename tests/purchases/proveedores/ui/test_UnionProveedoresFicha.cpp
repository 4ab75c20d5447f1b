// The suppliers card as the company's country and withholding rule have
// it, and its merge button: the tax id captioned for the country, a typed
// code cut to the country's tax-id length, the withholding scheme only
// where the company withholds VAT; the merge button only on a stored
// supplier and only with the edit right, the absorbed supplier asked for
// (taken at once when it is the only one), the warning before anything is
// written and the message after the merge.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "IdentificacionesDePaises.h"
#include "PruebaProveedores.h"
#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "ServiciosBusquedaFichas.h"
#include "ColumnasProveedor.h"
#include "ServiciosCompania.h"
#include "ServiciosIdentidadFiscal.h"
#include "identity/FabricaIdentidadFiscal.h"
#include "caja/ColumnasProveedorCaja.h"
#include "compras/ColumnasProveedorCompras.h"
#include "cuentas/ColumnasProveedorCuentas.h"
#include "entradas/ColumnasProveedorEntradas.h"
#include "clsRecordset.h"
#include "clsDB.h"
#include "nucleo/Core.h"
#include "proveedores/FusionProveedores.h"
#include "ui/frmProveedores.h"

namespace {

class CompaniaDePais : public ServiciosCompania {
 public:
  QString pais = QStringLiteral("VE");
  bool retiene = false;
  typeDatosCompania DatosCompania() const override {
    typeDatosCompania d;
    d.idPais = pais;
    return d;
  }
  bool RetieneIVAAProveedores() const override { return retiene; }
};

class SeguridadConBitacora : public SeguridadProveedores {
 public:
  bool RegistrarEvento(qint32 tipo, const QString& nombre, const QString& descripcion, qint32, const QString& cadena,
                       qint32, clsDB* db, const QString&) override {
    return db && db->EjecutarSQLParam(QStringLiteral("INSERT INTO Eventos (Fecha, Tipo, NombreCorto, Descripcion, "
                                                     "CodigoRegistroCadena) VALUES (?, ?, ?, ?, ?)"),
                                      nullptr, {QDateTime(QDate(2026, 12, 1), QTime(10, 0)), tipo, nombre,
                                                descripcion, cadena},
                                      {.avisarError = false});
  }
};

// The pick dialog: records what it was asked and answers with `elegido`.
class PedidoAnotado : public ServiciosBusquedaFichas {
 public:
  QList<PeticionElemento> pedidos;
  QString elegido;
  std::function<void(const PeticionElemento&)> alPedir;
  bool FormPedirElemento(const PeticionElemento& p, QString& codigo) override {
    pedidos << p;
    if (alPedir) alPedir(p);
    codigo = elegido;
    return !elegido.isEmpty();
  }
};

class UnionFicha : public PruebaProveedores {
 protected:
  void SetUp() override {
    PruebaProveedores::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    seguridad_ = std::make_shared<SeguridadConBitacora>();
    RegistroServicios::Instalar<ServiciosSeguridad>(seguridad_);
    compania_ = std::make_shared<CompaniaDePais>();
    RegistroServicios::Instalar<ServiciosCompania>(compania_);
    pedido_ = std::make_shared<PedidoAnotado>();
    RegistroServicios::Instalar<ServiciosBusquedaFichas>(pedido_);
    Core::EstablecerAplicacion(&db_, nullptr);
    // As the program registers them at start.
    RegistrarColumnasProveedorCompras();
    RegistrarColumnasProveedorEntradas();
    RegistrarColumnasProveedorCuentas();
    RegistrarColumnasProveedorCaja();
    sql("INSERT INTO Proveedores (idProveedor, Descripcion) VALUES ('P2', 'UNO REPETIDO')");
    sql("INSERT INTO MovimientoCuenta (idProveedor, idCompania, idSedeCompania, idCuenta, Monto, Valido) VALUES "
        "('P2', 'DEF', 'DEF', 'CXPAGAR', 10, 1)");
  }
  void TearDown() override {
    for (const ColumnaProveedor& c : ColumnasProveedor::Registradas()) ColumnasProveedor::Retirar(c.tabla);
    Core::EstablecerAplicacion(nullptr, nullptr);
    RegistroServicios::Retirar<ServiciosBusquedaFichas>();
    RegistroServicios::Retirar<ServiciosCompania>();
    PruebaProveedores::TearDown();
  }
  std::unique_ptr<frmProveedores> abrir() {
    auto f = std::make_unique<frmProveedores>();
    f->show();
    f->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(f.get()));
    f->LlenarCodigo();
    return f;
  }
  void entrar(frmProveedores& f, const QString& codigo) {
    f.cmbCodigo()->setFocus();
    f.cmbCodigo()->setEditText(QString());
    mensajes_.responder(vb::Yes);
    QTest::keyClicks(f.cmbCodigo(), codigo);
    QTest::keyClick(f.cmbCodigo(), Qt::Key_Return);
  }
  const MensajesGuionados::Pregunta* pregunta(const QString& texto) const {
    for (const auto& p : mensajes_.preguntas())
      if (p.texto.contains(texto)) return &p;
    return nullptr;
  }

  EntornoTemporal entorno_;
  MensajesGuionados mensajes_;
  std::shared_ptr<SeguridadConBitacora> seguridad_;
  std::shared_ptr<CompaniaDePais> compania_;
  std::shared_ptr<PedidoAnotado> pedido_;
};

TEST_P(UnionFicha, ElIdentificadorYElEsquemaSiguenAlPaisYALaCompania) {
  struct Caso {
    const char* pais;
    bool retiene;
    const char* etiqueta;
    int largo;
  };
  for (const Caso& c : {Caso{"VE", false, "RIF / CI:", 12}, Caso{"MX", true, "RFC:", 18},
                        Caso{"PA", true, "RUC:", 20}, Caso{"DO", false, "RNC / CI:", 13}}) {
    SCOPED_TRACE(c.pais);
    compania_->pais = QString::fromLatin1(c.pais);
    compania_->retiene = c.retiene;
    auto f = abrir();
    EXPECT_EQ(f->lblRIF()->text(), QString::fromUtf8(c.etiqueta));
    entrar(*f, QStringLiteral("X2345678901234567890123456"));
    ASSERT_TRUE(f->CampoMostrar());
    EXPECT_EQ(f->CodigoActual().size(), c.largo);
    EXPECT_EQ(f->cmbEsquemaRetencion()->isVisible(), c.retiene);
    EXPECT_EQ(f->lblEsquemaRetencion()->isVisible(), c.retiene);
    EXPECT_EQ(f->bConsultarEsquema()->isVisible(), c.retiene);
    EXPECT_TRUE(f->bConsultarRIF()->isVisible());
    // A new supplier still gets the scheme "DEF".
    EXPECT_EQ(f->cmbEsquemaRetencion()->currentText(), QStringLiteral("DEF"));
    // Nothing to merge into a supplier not stored yet.
    EXPECT_FALSE(f->bUnirCodigo()->isVisible());
  }
}

TEST_P(UnionFicha, UnCodigoQueEsUnRIFLlenaElIdentificadorYLaPersoneria) {
  RegistroServicios::Instalar<ServiciosIdentidadFiscal>(std::make_shared<FabricaIdentidadFiscal>());
  auto f = abrir();
  entrar(*f, QStringLiteral("J123456784"));
  ASSERT_TRUE(f->CampoMostrar());
  EXPECT_EQ(f->txtRIF()->text(), QStringLiteral("J12345678-4"));
  EXPECT_EQ(f->cmbTipoProveedor()->currentText(), QStringLiteral("P. Jurídica"));
  // Leaving the box rewrites a typed id and the person kind follows it.
  f->txtRIF()->setFocus();
  f->txtRIF()->setText(QStringLiteral("v12345678"));
  QTest::keyClick(f->txtRIF(), Qt::Key_Return);
  EXPECT_EQ(f->txtRIF()->text(), QStringLiteral("V12345678"));
  EXPECT_EQ(f->cmbTipoProveedor()->currentText(), QStringLiteral("P. Natural"));
  RegistroServicios::Retirar<ServiciosIdentidadFiscal>();
}

// An id whose check digit does not verify, or too long a number, is told
// as it is typed and stays in the box as typed; a good one, a cédula and a
// short number padded with zeros pass without a word.
TEST_P(UnionFicha, UnRIFQueNoVerificaSeAvisaYQuedaComoSeTecleo) {
  RegistroServicios::Instalar<ServiciosIdentidadFiscal>(std::make_shared<FabricaIdentidadFiscal>());
  struct Caso {
    const char* tecleado;
    const char* queda;
    bool aviso;
  };
  for (const Caso& c : {Caso{"J301234567", "J301234567", true}, Caso{"j-30123456-7 ", "J-30123456-7", true},
                        Caso{"V1234567890", "V1234567890", true}, Caso{"J-12345678-4", "J12345678-4", false},
                        Caso{"v12345678", "V12345678", false}, Caso{"12345", "V00012345", false}}) {
    SCOPED_TRACE(c.tecleado);
    auto f = abrir();
    entrar(*f, QStringLiteral("P7"));
    ASSERT_TRUE(f->CampoMostrar());
    mensajes_.limpiar();
    f->txtRIF()->setFocus();
    f->txtRIF()->setText(QString::fromLatin1(c.tecleado));
    QTest::keyClick(f->txtRIF(), Qt::Key_Return);
    EXPECT_EQ(f->txtRIF()->text(), QString::fromLatin1(c.queda));
    const auto* aviso = pregunta(QStringLiteral("es inválido"));
    ASSERT_EQ(aviso != nullptr, c.aviso);
    if (!aviso) continue;
    EXPECT_EQ(aviso->titulo, QStringLiteral("Error al validar RIF"));
    EXPECT_EQ(aviso->texto, QStringLiteral("Este RIF introducido ") + QString::fromLatin1(c.queda) +
                                QStringLiteral(" es inválido. Favor verifique los dígitos del RIF o ingrese un "
                                               "numero de C.I."));
  }
  RegistroServicios::Retirar<ServiciosIdentidadFiscal>();
}

// A new code typed as a tax id whose check digit does not verify (as a
// purchase passes an unregistered supplier's id) is told, and the code and
// the tax id keep it whole; a good one fills the tax id without a word and
// a plain code leaves it empty.
TEST_P(UnionFicha, UnCodigoNuevoQueNoVerificaSeAvisaYNoSeCorta) {
  RegistroServicios::Instalar<ServiciosIdentidadFiscal>(std::make_shared<FabricaIdentidadFiscal>());
  struct Caso {
    const char* tecleado;
    const char* codigo;
    const char* rif;
    bool aviso;
  };
  for (const Caso& c : {Caso{"J-29876543-0", "J-29876543-0", "J-29876543-0", true},
                        Caso{"J298765430", "J298765430", "J298765430", true},
                        Caso{"J-29876543-7", "J298765437", "J29876543-7", false}, Caso{"ACME", "ACME", "", false}}) {
    SCOPED_TRACE(c.tecleado);
    auto f = abrir();
    mensajes_.limpiar();
    entrar(*f, QString::fromLatin1(c.tecleado));
    ASSERT_TRUE(f->CampoMostrar());
    EXPECT_EQ(f->txtRIF()->text(), QString::fromLatin1(c.rif));
    EXPECT_EQ(f->cmbCodigo()->currentText(), QString::fromLatin1(c.codigo));
    EXPECT_EQ(pregunta(QStringLiteral("es inválido")) != nullptr, c.aviso);
  }
  RegistroServicios::Retirar<ServiciosIdentidadFiscal>();
}

// A supplier of a company in each country: a tax id the country's rules
// refuse is told, kept in its box, and no save stores it; a valid one is
// stored in the country's form.
TEST_P(UnionFicha, CadaPaisNoGuardaSuIdentificacionInvalida) {
  RegistroServicios::Instalar<ServiciosIdentidadFiscal>(std::make_shared<FabricaIdentidadFiscal>());
  for (const IdentificacionDePais& c : kIdentificacionesDePaises) {
    SCOPED_TRACE(c.pais);
    compania_->pais = QString::fromLatin1(c.pais);
    sql("DELETE FROM Proveedores WHERE idProveedor = 'ACME'");
    auto f = abrir();
    entrar(*f, QStringLiteral("ACME"));
    ASSERT_TRUE(f->CampoMostrar());
    f->txtDescripcion()->setText(QStringLiteral("PROVEEDOR SIETE"));
    f->txtRIF()->setFocus();
    f->txtRIF()->setText(QString::fromLatin1(c.invalido));
    mensajes_.limpiar();
    QTest::mouseClick(f->bGuardar(), Qt::LeftButton);
    EXPECT_NE(pregunta(QStringLiteral(" introducido ") + QString::fromLatin1(c.invalido).trimmed().toUpper() +
                       QStringLiteral(" es inválido")),
              nullptr);
    EXPECT_EQ(f->txtRIF()->text(), QString::fromLatin1(c.invalido).toUpper());
    EXPECT_EQ(valor("SELECT COUNT(*) FROM Proveedores WHERE idProveedor = 'ACME'").toInt(), 0);

    f->txtRIF()->setText(QString::fromLatin1(c.valido));
    mensajes_.limpiar();
    QTest::mouseClick(f->bGuardar(), Qt::LeftButton);
    EXPECT_EQ(pregunta(QStringLiteral("es inválido")), nullptr);
    EXPECT_EQ(valor("SELECT RIF FROM Proveedores WHERE idProveedor = 'ACME'").toString(),
              QString::fromLatin1(c.guardado));
  }
  RegistroServicios::Retirar<ServiciosIdentidadFiscal>();
}

TEST_P(UnionFicha, ElUnicoOtroProveedorSeUneTrasElAvisoYSeInforma) {
  auto f = abrir();
  entrar(*f, QStringLiteral("P1"));
  ASSERT_TRUE(f->CampoMostrar());
  ASSERT_FALSE(f->Agregar());
  ASSERT_TRUE(f->bUnirCodigo()->isVisible());
  ASSERT_TRUE(f->bUnirCodigo()->isEnabled());
  // No: nothing changes.
  mensajes_.limpiar();
  mensajes_.responder(vb::No);
  QTest::mouseClick(f->bUnirCodigo(), Qt::LeftButton);
  EXPECT_TRUE(pedido_->pedidos.isEmpty());
  EXPECT_EQ(valor("SELECT COUNT(*) FROM Proveedores WHERE idProveedor = 'P2'").toInt(), 1);
  // Yes: merged, and said so.
  mensajes_.limpiar();
  mensajes_.responder(vb::Yes);
  QTest::mouseClick(f->bUnirCodigo(), Qt::LeftButton);
  const auto* aviso = pregunta(QStringLiteral("Se está a punto de realizar la siguiente operación:"));
  ASSERT_NE(aviso, nullptr);
  EXPECT_EQ(aviso->titulo, QStringLiteral("Combinar movimientos de proveedores"));
  EXPECT_EQ(aviso->texto,
            QStringLiteral("Se está a punto de realizar la siguiente operación:\r\n\r\nLas transacciones del proveedor "
                           "\"P2\" (Compras, Movimientos, Saldos) ahora serán del proveedor \"P1\"\r\n\r\nFinalmente "
                           "el proveedor \"P2\" será eliminado, quedando el proveedor \"P1\" con toda la "
                           "información.\r\n\r\nEsta operación una vez completada no podrá deshacerse. ¿Está de "
                           "acuerdo?"));
  EXPECT_EQ(aviso->estilo & vb::DefaultButton2, vb::DefaultButton2);
  ASSERT_NE(pregunta(QStringLiteral("Transacción realizada con éxito")), nullptr);
  EXPECT_EQ(valor("SELECT COUNT(*) FROM Proveedores WHERE idProveedor = 'P2'").toInt(), 0);
  EXPECT_EQ(valor("SELECT idProveedor FROM MovimientoCuenta").toString(), QStringLiteral("P1"));
  EXPECT_EQ(f->CodigoActual(), QStringLiteral("P1"));
  EXPECT_EQ(f->cmbCodigo()->findText(QStringLiteral("P2")), -1);
  // The card saves over the supplier as the merge left it.
  mensajes_.limpiar();
  f->txtFax()->setText(QStringLiteral("0212-9"));
  QTest::mouseClick(f->bGuardar(), Qt::LeftButton);
  EXPECT_EQ(pregunta(QStringLiteral("Conflicto de concurrencia")), nullptr);
  EXPECT_EQ(valor("SELECT Fax FROM Proveedores WHERE idProveedor = 'P1'").toString(), QStringLiteral("0212-9"));
  entrar(*f, QStringLiteral("P1"));
  // With nobody left to absorb the card says so.
  mensajes_.limpiar();
  QTest::mouseClick(f->bUnirCodigo(), Qt::LeftButton);
  EXPECT_NE(pregunta(QStringLiteral("No se encontraron elementos registrados en la Base de Datos")), nullptr);
}

TEST_P(UnionFicha, ConVariosSePideCualYElPredeterminadoNoSeOfrece) {
  sql("INSERT INTO Proveedores (idProveedor, Descripcion) VALUES ('P3', 'OTRO')");
  auto f = abrir();
  entrar(*f, QStringLiteral("P1"));
  ASSERT_TRUE(f->CampoMostrar());
  pedido_->elegido = QStringLiteral("P3");
  // The list it offers.
  QStringList ofrecidos;
  pedido_->alPedir = [&](const ServiciosBusquedaFichas::PeticionElemento& p) {
    clsRecordset rs;
    ASSERT_TRUE(db_.AbrirRs(rs, p.sqlLlenar));
    for (; !rs.Eof(); rs.MoveNext()) ofrecidos << rs.Texto(QStringLiteral("idProveedor"));
  };
  mensajes_.limpiar();
  mensajes_.responder(vb::Yes);
  QTest::mouseClick(f->bUnirCodigo(), Qt::LeftButton);
  ASSERT_EQ(pedido_->pedidos.size(), 1);
  const auto& p = pedido_->pedidos[0];
  EXPECT_EQ(p.prompt, QStringLiteral("Favor seleccione el proveedor que será absorbido por P1"));
  EXPECT_EQ(p.titulo, QStringLiteral("Proveedor"));
  EXPECT_FALSE(p.permitirTodos);
  EXPECT_EQ(ofrecidos, (QStringList{"P2", "P3"}));
  EXPECT_NE(pregunta(QStringLiteral("Transacción realizada con éxito")), nullptr);
  EXPECT_EQ(valor("SELECT COUNT(*) FROM Proveedores WHERE idProveedor = 'P3'").toInt(), 0);
  EXPECT_EQ(valor("SELECT COUNT(*) FROM Proveedores WHERE idProveedor = 'P2'").toInt(), 1);
  // Cancelling the pick does nothing.
  sql("INSERT INTO Proveedores (idProveedor, Descripcion) VALUES ('P4', 'OTRO MAS')");
  pedido_->alPedir = nullptr;
  pedido_->elegido.clear();
  mensajes_.limpiar();
  QTest::mouseClick(f->bUnirCodigo(), Qt::LeftButton);
  EXPECT_EQ(pedido_->pedidos.size(), 2);
  EXPECT_TRUE(mensajes_.preguntas().empty());
  EXPECT_EQ(valor("SELECT COUNT(*) FROM Proveedores").toInt(), 4);
}

TEST_P(UnionFicha, SinElDerechoDeEdicionNoSeUne) {
  seguridad_->negados.insert(FusionProveedores::kPermisoEdicion);
  auto f = abrir();
  entrar(*f, QStringLiteral("P1"));
  ASSERT_TRUE(f->CampoMostrar());
  EXPECT_TRUE(f->bUnirCodigo()->isVisible());
  EXPECT_FALSE(f->bUnirCodigo()->isEnabled());
  EXPECT_FALSE(f->bConsultarRIF()->isEnabled());
  mensajes_.limpiar();
  f->bUnirCodigo_Click();
  EXPECT_TRUE(mensajes_.preguntas().empty());
  EXPECT_EQ(valor("SELECT COUNT(*) FROM Proveedores WHERE idProveedor = 'P2'").toInt(), 1);
}

}  // namespace

VELMORA_EN_CADA_MOTOR(UnionFicha);
