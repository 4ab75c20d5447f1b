#include "registro/clsSubFichas.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "nucleo/Core.h"

const QString clsSubFichas::kGeneral = QStringLiteral("General");

clsSubFichas::clsSubFichas(clsDB* db) : db_(db), modulo_(Core::kModuloPrincipal) {
  // Until a definition is prepared tab i shows panel i-1, so a window that
  // defines its own tabs needs none.
  for (int i = 0; i <= kEntradas; ++i) mapa_[static_cast<size_t>(i)] = static_cast<qint16>(i > 0 ? i - 1 : 0);
}

void clsSubFichas::reiniciar() {
  cargado_ = false;
  tope_ = 0;
  captions_.fill(QString());
  mostrar_.fill(false);
}

void clsSubFichas::Ficha(qint32 ficha) {
  ficha_ = ficha;
  reiniciar();
  clsDB* db = db_ ? db_ : Core::BaseDatosAplicacion();
  if (!db) return;
  const clsSQLSyntaxEngine& s = db->Sintaxis();
  clsRecordset rs;
  if (!db->AbrirRs(rs, QStringLiteral("SELECT * FROM SubFichas WHERE idModulo = ") + s.Strg(modulo_, false) +
                           QStringLiteral(" AND idFicha = ") + QString::number(ficha)))
    return;
  if (rs.Eof()) return;
  tope_ = qBound(0, rs.Entero(QStringLiteral("Tope")), kTopeMaximo);
  captions_[1] = kGeneral;
  mostrar_[1] = true;
  const qint32 verdadero = s.BoolOLEDBRs(true);
  for (int k = 1; k <= tope_; ++k) {
    captions_[static_cast<size_t>(k + 1)] = rs.Texto(QString::number(k) + u'N');
    mostrar_[static_cast<size_t>(k + 1)] = rs.Entero(QString::number(k) + u'F') == verdadero;
  }
  cargado_ = true;
}

bool clsSubFichas::T(int entrada) const {
  if (!cargado_ || entrada < 0 || entrada >= kEntradas) return false;
  return mostrar_[static_cast<size_t>(entrada)];
}

QString clsSubFichas::D(int entrada) const {
  if (!cargado_ || entrada < 0 || entrada >= kEntradas) return {};
  return captions_[static_cast<size_t>(entrada)];
}

std::vector<clsSubFichas::Pestana> clsSubFichas::PrepararTabs() {
  std::vector<Pestana> tabs;
  if (!cargado_) {
    tabs.push_back({kGeneral, 0});
    mapa_[1] = 0;
    return tabs;
  }
  // Hidden entries get no tab: positions close up, panels do not.
  for (int i = 1; i <= tope_ + 1; ++i) {
    if (!mostrar_[static_cast<size_t>(i)]) continue;
    const auto panel = static_cast<qint16>(i - 1);
    tabs.push_back({captions_[static_cast<size_t>(i)], panel});
    mapa_[tabs.size()] = panel;
  }
  return tabs;
}

int clsSubFichas::PanelDeTab(int posicion) const {
  if (posicion < 1 || posicion > kEntradas) return -1;
  return mapa_[static_cast<size_t>(posicion)];
}

int clsSubFichas::TabClick(int cantidadTabs, int seleccionada, bool mostrar) {
  if (!mostrar || seleccionada < 1 || seleccionada > cantidadTabs) return -1;
  const int panel = PanelDeTab(seleccionada);
  if (panel < 0) return -1;
  tabActual_ = seleccionada;
  return panel;
}
