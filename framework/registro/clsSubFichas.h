#pragma once
#include <QString>
#include <QtGlobal>

#include <array>
#include <vector>

class clsDB;

// The sub-tabs of a record card: the first tab "General" and the further
// sub-tabs whose captions and visibility are kept in table SubFichas for the
// main module and the card number. This class reads that definition and
// keeps which panel each tab of the card's tab strip shows; the widgets are
// handled by PestanasSubFichas.
//
// Entries are numbered as the definition numbers them: entry 1 is
// "General", entry k+1 is sub-tab k, and panel k belongs to entry k+1.
// Tabs are numbered by their position in the strip, from 1.
class clsSubFichas {
 public:
  static constexpr int kEntradas = 16;
  // Sub-tabs after "General" at most.
  static constexpr int kTopeMaximo = 14;
  static const QString kGeneral;  // "General"

  // A tab as the strip is to show it.
  struct Pestana {
    QString caption;
    qint16 panel = 0;
  };

  // db: the application's when none is given.
  explicit clsSubFichas(clsDB* db = nullptr);

  QString Modulo() const { return modulo_; }

  // Stores the card number and loads its definition; a card without a row
  // (or whose row could not be read) stays not loaded.
  void Ficha(qint32 ficha);
  bool Cargado() const { return cargado_; }
  qint32 Tope() const { return tope_; }

  // Shown flag and caption of an entry (0 to 15); false and empty while
  // not loaded, and for an entry outside the table.
  bool T(int entrada) const;
  QString D(int entrada) const;

  // The tabs the strip is to show, in order, each with its panel; the map
  // of tab positions to panels is updated for them. A card without a
  // definition still shows its first panel under "General": without it
  // the card would show none of its fields.
  std::vector<Pestana> PrepararTabs();

  // Panel of the tab at a position (from 1); without a definition tab i
  // shows panel i-1. -1 outside the map.
  int PanelDeTab(int posicion) const;

  // Which panel shows after a tab switch: the panel of the selected tab
  // when `mostrar`, none otherwise (-1). `seleccionada` is the selected
  // tab's position (from 1; 0 or less: none) among `cantidadTabs` tabs. A
  // tab shown becomes the current tab.
  int TabClick(int cantidadTabs, int seleccionada, bool mostrar);
  qint32 TabActual() const { return tabActual_; }

 private:
  void reiniciar();

  clsDB* db_;
  QString modulo_;
  qint32 ficha_ = 0;
  bool cargado_ = false;
  qint32 tope_ = 0;
  std::array<QString, kEntradas> captions_{};
  std::array<bool, kEntradas> mostrar_{};
  std::array<qint16, kEntradas + 1> mapa_{};
  qint32 tabActual_ = 0;
};
