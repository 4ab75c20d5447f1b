// Handing out an advance or a voucher from the register: which search and
// which right each choice takes, the concept the accounts receive, and
// that a cancelled choice or a missing right reaches no account.
#include <gtest/gtest.h>

#include <vector>

#include "anticipos/EntregaAnticipo.h"
#include "anticipos/IAutorizacionCaja.h"
#include "anticipos/ICuentasAnticipo.h"
#include "anticipos/IPreguntasAnticipo.h"
#include "cobros/CuentaConsumidorFinal.h"

namespace {

// Drives EntregaAnticipo with one scripted object that plays the questions, the authorisation and
// the accounts at once. Each row of a table sets its answers, Entregar runs once on a new Guion,
// and what was recorded on the way is compared with the row. The calls go in the order option,
// search, right, account, so a row that stops early must leave the later records empty. The
// accounts have the last word: a movement number of 0 turns the result into Cancelado.
struct Guion : IPreguntasAnticipo, IAutorizacionCaja, ICuentasAnticipo {
  qint32 opcion = 1;
  bool encuentra = true;
  QString codigo = QStringLiteral("C-7");
  QString descripcion = QStringLiteral("ANA PEREZ");
  bool concede = true;
  bool guarda = true;  // the accounts store the advance

  QString titulo;
  QStringList opciones;
  // Starts at a value no row expects, so the check for 1 also shows that the option box was
  // opened.
  qint32 predeterminada = -1;
  // Lists rather than single values, so that a second search, right or account call would show in
  // the comparison.
  std::vector<qint32> modos;
  std::vector<std::pair<qint32, bool>> permisos;
  std::vector<QString> llamadas;  // "cliente|<code>|<amount>|<concept>"
  std::vector<QString> avisos;

  qint32 ElegirOpcion(const QString& t, const QStringList& o, qint32 p) override {
    titulo = t;
    opciones = o;
    predeterminada = p;
    return opcion;
  }
  bool Buscar(qint32 modo, QString& c, QString& d) override {
    // Recorded before the answer, so a cancelled search still counts as asked; its code and
    // description stay as the caller had them.
    modos.push_back(modo);
    if (!encuentra) return false;
    c = codigo;
    d = descripcion;
    return true;
  }
  void Avisar(const QString& texto) override { avisos.push_back(texto); }
  bool Autorizar(qint32 permiso, bool pedir, QString*) override {
    permisos.emplace_back(permiso, pedir);
    return concede;
  }
  AdelantoCuenta AdelantoCliente(const QString& c, const Monto& m, const QString& concepto) override {
    llamadas.push_back(QStringLiteral("cliente|") + c + QLatin1Char('|') + m.toStringFijo() + QLatin1Char('|') +
                       concepto);
    // A movement number of 0 means nothing was stored: the row then expects Cancelado although the
    // call was recorded.
    return {guarda ? 41 : 0, false};
  }
  AdelantoCuenta AdelantoPersonal(const QString& c, const Monto& m, const QString& concepto) override {
    llamadas.push_back(QStringLiteral("empleado|") + c + QLatin1Char('|') + m.toStringFijo() + QLatin1Char('|') +
                       concepto);
    return {guarda ? 42 : 0, false};
  }
};

TEST(EntregaAnticipo, CadaEleccionLlevaSuBusquedaSuDerechoYSuConcepto) {
  using R = EntregaAnticipo::Resultado;
  struct Caso {
    const char* nombre;
    qint32 opcion;
    bool encuentra;
    bool concede;
    bool guarda;
    R esperado;
    qint32 modo;     // the search asked, 0 for none
    qint32 permiso;  // the right asked, 0 for none
    const char* llamada;
    // Rows that stop at llamada take these defaults, the code C-7 and no notice.
    const char* codigo = "C-7";
    bool avisa = false;
  };
  // An empty llamada means that the accounts must not be reached. The row with " def " shows the
  // code compared without regard to case or outer spaces, and the last row that this holds for the
  // customer's advance only: the same DEF with option 2 gets its voucher.
  const Caso casos[] = {
      {"a customer's advance", 1, true, true, true, R::AbonoCliente, 2, 547,
       "cliente|C-7|0.0000|ABONO DESDE CAJA CLIENTE C-7 ANA PEREZ"},
      {"an employee's voucher", 2, true, true, true, R::ValeEmpleado, 8, 622,
       "empleado|C-7|0.0000|VALE EMPLEADO C-7 ANA PEREZ"},
      {"a customer's advance given up in the accounts", 1, true, true, false, R::Cancelado, 2, 547,
       "cliente|C-7|0.0000|ABONO DESDE CAJA CLIENTE C-7 ANA PEREZ"},
      {"an employee's voucher given up in the accounts", 2, true, true, false, R::Cancelado, 8, 622,
       "empleado|C-7|0.0000|VALE EMPLEADO C-7 ANA PEREZ"},
      {"the option box cancelled", 0, true, true, true, R::Cancelado, 0, 0, ""},
      {"an answer that is neither", 3, true, true, true, R::Cancelado, 0, 0, ""},
      {"the search cancelled", 1, false, true, true, R::Cancelado, 2, 0, ""},
      {"no right to a voucher", 2, true, false, true, R::SinPermiso, 8, 622, ""},
      // The final consumer's account takes no advance: told before the
      // right is asked, and the accounts never reached.
      {"an advance of the final consumer", 1, true, true, true, R::Rehusado, 2, 0, "", "DEF", true},
      {"an advance of the final consumer typed in small letters", 1, true, true, true, R::Rehusado, 2, 0, "", " def ",
       true},
      {"an employee whose code is DEF takes a voucher", 2, true, true, true, R::ValeEmpleado, 8, 622,
       "empleado|DEF|0.0000|VALE EMPLEADO DEF ANA PEREZ", "DEF"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Guion g;
    g.opcion = c.opcion;
    g.encuentra = c.encuentra;
    g.concede = c.concede;
    g.guarda = c.guarda;
    g.codigo = QString::fromUtf8(c.codigo);
    if (c.avisa) g.descripcion = QStringLiteral("CONSUMIDOR FINAL");
    // The same object is passed three times, once for each interface, so one recorder sees the
    // whole run.
    EXPECT_EQ(EntregaAnticipo(g, g, g).Entregar(), c.esperado);
    ASSERT_EQ(g.avisos.size(), c.avisa ? 1u : 0u);
    if (c.avisa) {
      // Named as the search found it, not by its code.
      EXPECT_EQ(g.avisos[0], CuentaConsumidorFinal::TextoSinAbono(QStringLiteral("CONSUMIDOR FINAL")));
      EXPECT_FALSE(g.avisos[0].contains(QStringLiteral("(DEF)")));
      EXPECT_TRUE(g.avisos[0].contains(QStringLiteral("Elija el cliente al que pertenece el dinero")));
    }
    EXPECT_EQ(g.titulo, QStringLiteral("Seleccionar Tipo de Movimiento"));
    EXPECT_EQ(g.opciones, (QStringList{QStringLiteral("Abono del Cliente"), QStringLiteral("Vale para un empleado")}));
    EXPECT_EQ(g.predeterminada, 1);
    // A modo of 0 expects an empty list, any other value exactly one search of that mode.
    EXPECT_EQ(g.modos, c.modo ? std::vector<qint32>{c.modo} : std::vector<qint32>{});
    if (c.permiso) {
      ASSERT_EQ(g.permisos.size(), 1u);
      EXPECT_EQ(g.permisos[0].first, c.permiso);
      EXPECT_FALSE(g.permisos[0].second) << "another user was asked to authorise";
    } else {
      EXPECT_TRUE(g.permisos.empty());
    }
    // The first character of an empty text is its closing zero, so those rows expect no call at
    // all.
    EXPECT_EQ(g.llamadas, *c.llamada ? std::vector<QString>{QString::fromUtf8(c.llamada)} : std::vector<QString>{});
  }
}

}  // namespace
