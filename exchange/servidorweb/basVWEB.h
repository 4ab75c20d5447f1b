#pragma once
#include <QList>
#include <QString>

class QWidget;
class clsDB;

// The web-shop server's small procedures that windows of other parts and
// the main window use: a point's inventory, the list of points for a combo,
// publishing an item to points, the web catalogue, the server's
// administration windows, the marks of items modified for the points and
// the offline answer packages.
class basVWEB {
 public:
  // One entry of a combo of points.
  struct EntradaPunto {
    QString texto;    // Descripcion + " (" + idPunto + ")"
    QString idPunto;  // the item data
  };

  static constexpr qint32 kPermisoConexionesPendientes = 26151;
  static constexpr qint32 kPermisoEditarCatalogoWeb = 26154;
  static constexpr qint32 kPermisoPedidosWeb = 26156;
  static constexpr qint32 kPermisoClaveDEF = 26150;
  // Opening an offline answer package: it applies what the service sent
  // as an online answer would, so it asks a right of its own.
  static constexpr qint32 kPermisoArchivoFueraDeLinea = 26190;
  // Publishing an item is editing it: the item card's edit right.
  static constexpr qint32 kPermisoPublicarItem = 25010;

  // The inventory code of the point's company branch; empty when the point
  // or its branch is not found.
  static QString InventarioDePunto(clsDB& db, const QString& idPunto);
  // The points a combo offers, ordered by code (only those that receive
  // inventory orders when asked); empty when the query fails. The combo puts
  // "(Seleccionar)" before them.
  static QList<EntradaPunto> PuntosCombo(clsDB& db, bool soloRecibenPedidosInventario);
  static QString TextoSeleccionar() { return QStringLiteral("(Seleccionar)"); }

  // On the web-shop server and with the item card's edit right, the
  // publishing window for the item; elsewhere nothing. True when the window
  // was shown.
  static bool SeleccionarPuntosItem(const QString& idItem, QWidget* dueno = nullptr);
  // The publishing window behind the item card's edit right (the check
  // shows its own refusal); false when it was not shown.
  static bool PublicarItemEnPuntos(const QString& idItem, QWidget* dueno = nullptr);
  // Right 26154: the touch panel editor on the environment the user picks
  // (the web catalogue environment "VWEB" created first when missing).
  static void EditarCatalogoWeb(QWidget* dueno = nullptr);
  // Right 26151: the connections window.
  static void VentanaConexionesPendientes(QWidget* dueno = nullptr);
  // Right 26151 (that of the connections window, which opens it): the items
  // pending delivery to the points.
  static void VentanaEntregaItems(QWidget* dueno = nullptr);
  // Right 26156: the web-shop orders window.
  static void VentanaPedidosWeb(QWidget* dueno = nullptr);
  // Right 26150: the password of user DEF on every point.
  static void ClaveDEFPuntos(QWidget* dueno = nullptr);

  // Marks the item as modified for every point whose branch inventory has a
  // price for it: a point without a mark gets one, and every inactive mark
  // is activated with the user and the server's clock; active marks keep
  // their user and date. Runs on db, inside the caller's transaction when
  // one is open; the number of marks activated goes to cuenta. False when a
  // statement failed.
  static bool MarcarItemModificadoPuntos(const QString& idItem, clsDB& db, qint32& cuenta,
                                         const QString& usuario);
  // The same for the logged-in user on the application's database.
  static bool MarcarItemModificadoPuntos(const QString& idItem, qint32& cuenta);

  // The exchange answer window opening an offline package for the current
  // company, branch and inventory, over the owner.
  static bool AbrirArchivoFueraDeLinea(QWidget* dueno);

  // The two statements of MarcarItemModificadoPuntos, with their "?" for the
  // item (three times), the user and the item again.
  static QString SentenciaInsertarMarcas(clsDB& db);
  static QString SentenciaActivarMarcas(clsDB& db);

  // The SELECT the catalogue pick list offers.
  static QString ConsultaAmbientes(clsDB& db);

 private:
  static bool Permitido(qint32 permiso);
};
