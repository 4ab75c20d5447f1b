#pragma once
#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <vector>

// What each command number of the main window does, as plain data, so the
// dispatcher can be checked row by row without any window. Numbers that the
// table does not list do nothing.
class TablaComandos {
 public:
  enum class Accion {
    Ficha,               // the record card of `ficha` (or its browse list in list mode)
    ListadoSiempre,      // always the browse list of `ficha`
    Reporte,             // the window's Reporte with `reporte` and the command's name
    PuntoDeVenta,        // the point-of-sale hub
    ConfigurarReportes,  // the report options window
    OpcionesSistema,     // the System Options window
    AgregarEvento,       // a manual event
    FuncionDeshabilitada,  // "temporarily disabled" after its right was granted or authorised
    Companias,           // the companies card, then the session's company choice again
    CambiarContrasena,   // the credentials window of the logged-in user
    ImpresoraFiscal,
    ClaveDEFPuntos,
    ConexionesPendientes,
    EditarCatalogoWeb,
    PedidosWeb,
    MaterialTecnico,
    VerificarIMEI,
    BrowseServicios,
    CFDI,
    BancosCompania,      // the company's bank, account and card terminals set-up
    VentanaClinica,      // a window of the clinic, by the command's number
  };

  // How the command's right is asked before it runs.
  enum class Derecho {
    // The ribbon's rule (no prompt, no message) for the command number in
    // `modulo`; refused: the user is told that the window is not allowed.
    DelComando,
    // Without prompt or message; refused: nothing happens.
    Silencioso,
    // With an authorisation prompt, so a supervisor may allow it.
    ConAutorizacion,
    // None: the row does nothing visible, or is the user's own password, or
    // opens a card that the ribbon offers to everyone and that checks its
    // own right.
    Ninguno,
  };

  struct Fila {
    qint32 comando = 0;
    Accion accion = Accion::Ficha;
    qint16 ficha = -1;
    // Above 0: a list-mode row, browsed with that many key fields.
    int camposClaveListado = 0;
    Derecho derecho = Derecho::DelComando;
    // Module of the right; empty: the main module.
    const char* modulo = "";
    qint32 reporte = 0;
    QString clave;  // initial key of the card
    bool registroUnico = false;
    QVariant extra1;  // first additional information of the card
  };

  static const std::vector<Fila>& filas();
  // The row of a command; nullptr when the table has none.
  static const Fila* buscar(qint32 comando);
};
