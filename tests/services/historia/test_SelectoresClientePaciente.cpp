// The choice of customer and patient: what is asked, in which order, and
// what comes back, for each way the user answers.
#include <gtest/gtest.h>

#include <QStringList>

#include "ordenes/EntornoClinicaServicios.h"
#include "ordenes/SelectoresClientePaciente.h"

namespace {

// Stands in for the windows that ask for a customer or patient, so the selection can be followed
// without a user. Each test sets the answers first, then calls the selector, which overwrites the
// codes passed by reference, and finally compares those codes with the list of windows asked. The
// list keeps the order of the calls.
class EntornoSelectores : public EntornoClinicaServicios {
 public:
  // What each window answers; empty: cancelled.
  QString touchCliente, touchPaciente, fichaCliente, historiaCliente, historiaPaciente;
  QStringList llamadas;
  // Starts as a made-up, non-null address that is only compared, so finding null afterwards proves
  // that the call passed null.
  QObject* duenoTouch = reinterpret_cast<QObject*>(1);

  bool BuscarClienteTouch(QString& c, QString& p, QObject* dueno) override {
    llamadas << QStringLiteral("touch");
    duenoTouch = dueno;
    // Written even when cancelled, so the caller's codes are blanked, as the cancelled touch
    // search expects.
    c = touchCliente;
    p = touchPaciente;
    return !c.isEmpty();
  }
  bool AbrirFichaClientes(QString& c, QObject*) override {
    llamadas << QStringLiteral("ficha");
    c = fichaCliente;
    return !c.isEmpty();
  }
  bool SolicitarHistoriaPaciente(QString& c, QString& p) override {
    // The incoming codes are logged too: "historia:CLI1/" shows that PAC1 had been cleared before
    // the question.
    llamadas << QStringLiteral("historia:") + c + u'/' + p;
    if (historiaPaciente.isEmpty()) return false;
    c = historiaCliente;
    p = historiaPaciente;
    return true;
  }
};

TEST(SelectoresClientePaciente, ClienteYPacienteSegunLoQueElUsuarioElige) {
  struct Caso {
    const char* nombre;
    const char* cliente;
    const char* paciente;
    bool touch;
    const char* touchCliente;
    const char* touchPaciente;
    const char* fichaCliente;
    const char* historiaPaciente;
    bool resultado;
    const char* clienteFinal;
    const char* pacienteFinal;
    QStringList llamadas;
  };
  const Caso casos[] = {
      // A customer already chosen is kept; its patient is asked again.
      {"cliente ya elegido", "CLI1", "PAC1", false, "", "", "", "PAC7", true, "CLI1", "PAC7", {"historia:CLI1/"}},
      {"historia cancelada", "CLI1", "PAC1", false, "", "", "", "", false, "CLI1", "", {"historia:CLI1/"}},
      // The touch search brings a patient too: no history is asked.
      {"búsqueda táctil", "", "", true, "CLI2", "PAC2", "", "", true, "CLI2", "PAC2", {"touch"}},
      {"búsqueda táctil sin paciente", "", "", true, "CLI2", "", "", "PAC8", true, "CLI2", "PAC8",
       {"touch", "historia:CLI2/"}},
      {"búsqueda táctil cancelada", "", "PAC1", true, "", "", "", "PAC8", false, "", "", {"touch"}},
      {"ficha de clientes", "", "", false, "", "", "CLI3", "PAC3", true, "CLI3", "PAC3", {"ficha", "historia:CLI3/"}},
      {"ficha cancelada", "", "", false, "", "", "", "PAC3", false, "", "", {"ficha"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EntornoSelectores e;
    e.touchCliente = QString::fromUtf8(c.touchCliente);
    e.touchPaciente = QString::fromUtf8(c.touchPaciente);
    e.fichaCliente = QString::fromUtf8(c.fichaCliente);
    e.historiaPaciente = QString::fromUtf8(c.historiaPaciente);
    // The history window hands back a customer as well, so it must repeat the one chosen: the
    // touch search's, else the file's, else the CLI1 the case began with.
    e.historiaCliente = e.touchCliente.isEmpty() ? (e.fichaCliente.isEmpty() ? QStringLiteral("CLI1") : e.fichaCliente)
                                                 : e.touchCliente;
    SelectoresClientePaciente s(e);
    QString cliente = QString::fromUtf8(c.cliente), paciente = QString::fromUtf8(c.paciente);
    QObject dueno;
    EXPECT_EQ(s.ValidarClientePaciente(cliente, paciente, c.touch, &dueno), c.resultado);
    EXPECT_EQ(cliente, QString::fromUtf8(c.clienteFinal));
    // A cancelled history leaves the patient empty instead of restoring the earlier PAC1.
    EXPECT_EQ(paciente, QString::fromUtf8(c.pacienteFinal));
    EXPECT_EQ(e.llamadas, c.llamadas);
    // The reception asks the customer without an owner.
    if (c.touch) {
      EXPECT_EQ(e.duenoTouch, nullptr);
    }
  }
}

TEST(SelectoresClientePaciente, ConAmbosCodigosElPacienteNoSePide) {
  EntornoSelectores e;
  SelectoresClientePaciente s(e);
  QString cliente = QStringLiteral("CLI1"), paciente = QStringLiteral("PAC1");
  EXPECT_TRUE(s.SeleccionarPaciente(cliente, paciente));
  EXPECT_TRUE(e.llamadas.isEmpty());
  // With the customer known, this returns true without opening a window, even in touch mode, but
  // clears the patient so that it is chosen again.
  EXPECT_TRUE(s.SeleccionarClienteServicio(cliente, paciente, true, nullptr));
  EXPECT_EQ(paciente, "");
  EXPECT_TRUE(e.llamadas.isEmpty());
}

}  // namespace
