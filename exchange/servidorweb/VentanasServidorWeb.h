#pragma once
#include <QString>

#include <functional>

class QWidget;

// The windows that the web-shop server's procedures open, registered by the
// library that holds them. While one is not registered, opening it tells
// the user that it is not available in this installation and does nothing
// else.
class VentanasServidorWeb {
 public:
  // Each opener shows its window modally over the owner and unloads it.
  using Ventana = std::function<void(QWidget* dueno)>;
  // The publishing window prepared for the item (its warnings off); false
  // when it was not shown.
  using SelectorPuntos = std::function<bool(const QString& idItem, QWidget* dueno)>;
  // The touch point-of-sale window editing the catalogue of the environment;
  // false when the window refused to open.
  using EditorCatalogo = std::function<bool(const QString& idAmbiente, QWidget* dueno)>;
  // The exchange answer window opening an offline package for the company,
  // branch and inventory; false when nothing was opened.
  using ArchivoFueraDeLinea = std::function<bool(QWidget* dueno)>;

  static void RegistrarConexionesPendientes(Ventana v);
  static void RegistrarPedidosWeb(Ventana v);
  static void RegistrarSelectorPuntos(SelectorPuntos v);
  static void RegistrarEditorCatalogo(EditorCatalogo v);
  static void RegistrarArchivoFueraDeLinea(ArchivoFueraDeLinea v);
  static void RegistrarClaveDEF(Ventana v);
  static void RegistrarEntregaItems(Ventana v);

  static void ConexionesPendientes(QWidget* dueno);
  static void PedidosWeb(QWidget* dueno);
  static bool SelectorPuntosItem(const QString& idItem, QWidget* dueno);
  static bool EditorCatalogoWeb(const QString& idAmbiente, QWidget* dueno);
  static bool AbrirArchivoFueraDeLinea(QWidget* dueno);
  static void ClaveDEF(QWidget* dueno);
  // The items pending delivery to the points.
  static void EntregaItems(QWidget* dueno);
};
