// A debit or credit note printed from the account statement through the
// operations the accounts' registration installs, on each engine: the note
// is confirmed, its footer asked, and it is numbered from its kind's series
// before the note report prints; printed again it keeps its number and
// counts the reprint; declined, it takes no number and prints nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <memory>
#include <vector>

#include "../FixtureCuentas.h"
#include "IServicioReportes.h"
#include "MensajesGuionados.h"
#include "RegistroServicios.h"
#include "ServicioPrestado.h"
#include "ServiciosCompania.h"
#include "cuentas/IOperacionesEstadoCuenta.h"
#include "cuentas/ui/RegistroCuentas.h"
#include "dialogos/ui/frmPromptDescripcion.h"
#include "nucleo/Core.h"

namespace {

class CompaniaDEF : public ServiciosCompania {
 public:
  typeDatosCompania DatosCompania() const override {
    typeDatosCompania d;
    d.idCompania = QStringLiteral("DEF");
    d.idCompaniaSede = QStringLiteral("DEF");
    return d;
  }
};

class ReportesDeNotas : public IServicioReportes {
 public:
  std::vector<Solicitud> pedidos;
  bool Disponible() const override { return true; }
  bool Reporte(const Solicitud& s) override {
    pedidos.push_back(s);
    return true;
  }
};

// Types `texto` into the footer prompt once it is up (nothing: closes it
// untouched) and tells what it proposed.
void contestarNotaPie(const QString& texto, QString* propuesto, QString* titulo) {
  QTimer::singleShot(0, [=] {
    auto* w = qobject_cast<frmPromptDescripcion*>(QApplication::activeModalWidget());
    ASSERT_NE(w, nullptr) << "the footer prompt is not up";
    *propuesto = w->txtDescripcionAlternativa()->toPlainText();
    *titulo = w->windowTitle();
    if (!texto.isNull()) w->txtDescripcionAlternativa()->setPlainText(texto);
    w->Command1()->click();
  });
}

class ImpresionNotaCuenta : public PruebaCuentas {
 protected:
  void SetUp() override {
    PruebaCuentas::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    Core::EstablecerAplicacion(&db_, nullptr);
    RegistroServicios::Retirar<IOperacionesEstadoCuenta>();
    RegistrarCuentas();
    PrestarServicio<ServiciosCompania>(&compania_);
    reportes_ = std::make_shared<ReportesDeNotas>();
    RegistroServicios::Instalar<IServicioReportes>(reportes_);
  }
  void TearDown() override {
    RegistroServicios::RetirarTodos();
    Core::EstablecerAplicacion(nullptr, nullptr);
    PruebaCuentas::TearDown();
  }
  void imprimir(qint32 idMovimiento) {
    IOperacionesEstadoCuenta::Contexto c;
    c.clase = ClaseCuenta::Cobrar;
    c.idActor = QStringLiteral("CLI-1");
    c.idMovimiento = idMovimiento;
    Servicio<IOperacionesEstadoCuenta>()->ImprimirMovimiento(c);
  }
  // The note's documents: number, prints and footer.
  QStringList documentos(qint32 id, qint32 tipo) {
    QStringList r;
    QSqlQuery q(db_.Conexion());
    q.prepare(QStringLiteral("SELECT Numero, NumeroImpresiones, PieDocumento, idCompania FROM Documentos WHERE "
                             "idVenta = ? AND Tipo = ? ORDER BY idFactura"));
    q.addBindValue(id);
    q.addBindValue(tipo);
    EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
    while (q.next())
      r << QStringLiteral("%1|%2|%3|%4")
               .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString());
    return r;
  }

  CompaniaDEF compania_;
  std::shared_ptr<ReportesDeNotas> reportes_;
};

TEST_P(ImpresionNotaCuenta, LaNotaSeNumeraUnaVezYSeReimprimeConSuNumero) {
  struct Caso {
    const char* origen;
    qint32 codigoOrigen;
    qint32 tipo;
    const char* pregunta;
  } casos[] = {{"NCREDITO", 0, 8, "¿Seguro desea emitir esta Nota de Crédito?"},
               {"NDEBITO", 0, 7, "¿Seguro desea emitir esta Nota de Débito?"},
               {"NCREDITO", 57, 6, "¿Seguro desea emitir esta Nota de Crédito?"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.origen + QString::number(c.tipo).toStdString());
    const qint32 n = movimiento("CXCOBRAR", c.origen, c.tipo == 7 ? "-30" : "30", c.codigoOrigen);
    const qint32 documento = c.codigoOrigen ? c.codigoOrigen : n;
    reportes_->pedidos.clear();

    // First print: asked, footer typed, numbered, printed.
    MensajesGuionados m;
    m.responder(vb::Yes);
    QString propuesto, titulo;
    contestarNotaPie(QStringLiteral("Devolución de mercancía"), &propuesto, &titulo);
    imprimir(n);
    ASSERT_EQ(m.preguntas().size(), 1u);
    EXPECT_EQ(m.ultima().texto, QString::fromUtf8(c.pregunta));
    EXPECT_EQ(titulo, QStringLiteral("Nota al pie del documento (Esc: Salir)"));
    EXPECT_TRUE(propuesto.isEmpty());
    EXPECT_EQ(documentos(documento, c.tipo), QStringList{QStringLiteral("1|1|Devolución de mercancía|DEF")});
    ASSERT_EQ(reportes_->pedidos.size(), 1u);
    EXPECT_EQ(reportes_->pedidos[0].Numero, 49);
    EXPECT_EQ(reportes_->pedidos[0].Parametros.LeerEntero(QStringLiteral("TipoNota")), c.tipo);

    // Printed again: no question, the footer proposed, the same number.
    m.limpiar();
    contestarNotaPie(QString(), &propuesto, &titulo);
    imprimir(n);
    EXPECT_TRUE(m.preguntas().empty());
    EXPECT_EQ(propuesto, QStringLiteral("Devolución de mercancía"));
    EXPECT_EQ(documentos(documento, c.tipo), QStringList{QStringLiteral("1|2|Devolución de mercancía|DEF")});
    EXPECT_EQ(reportes_->pedidos.size(), 2u);
  }
}

TEST_P(ImpresionNotaCuenta, DeclinadaNoTomaNumeroNiImprime) {
  const qint32 n = movimiento("CXCOBRAR", "NCREDITO", "12");
  MensajesGuionados m;
  m.responder(vb::No);
  imprimir(n);
  ASSERT_EQ(m.preguntas().size(), 1u);
  EXPECT_FALSE(m.ultima().texto.contains(QStringLiteral("no está disponible")));
  EXPECT_TRUE(documentos(n, 8).isEmpty());
  EXPECT_TRUE(reportes_->pedidos.empty());
  // The series did not move: the next note accepted takes number 1.
  m.limpiar();
  m.responder(vb::Yes);
  QString propuesto, titulo;
  contestarNotaPie(QString(), &propuesto, &titulo);
  imprimir(n);
  EXPECT_EQ(documentos(n, 8), QStringList{QStringLiteral("1|1||DEF")});
  EXPECT_EQ(reportes_->pedidos.size(), 1u);
}

}  // namespace

VELMORA_EN_CADA_MOTOR(ImpresionNotaCuenta);
