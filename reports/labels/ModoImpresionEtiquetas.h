#pragma once
#include <QtGlobal>

#include <functional>

class clsOpcionManager;

// Which print modes this workstation offers (options "ACTIVARMODOGRAFICO"
// and "ACTIVARMODONATIVO" of section "ETIQUETAS", a mode active when its
// value is not 0) and the mode of each print job: 1 graphic, 0 native.
class ModoImpresionEtiquetas {
 public:
  static constexpr qint32 kModoNativo = 0;
  static constexpr qint32 kModoGrafico = 1;

  // The question shown when both modes are active: true with the chosen
  // mode, false when the user cancelled it.
  using Pregunta = std::function<bool(qint32& modo)>;

  // The two options as held in memory (registered defaults: graphic on,
  // native off; without a store too).
  static void ModosActivos(clsOpcionManager* opciones, bool& grafico, bool& nativo);
  // Stores both options at once (1 active, 0 not).
  static void GuardarModosActivos(clsOpcionManager* opciones, bool grafico, bool nativo);

  // The mode of the next job. Both modes active: the question decides (no
  // question set counts as cancelled). Otherwise graphic when it is active,
  // else native, without a question. False (modo unchanged) only when the
  // question was cancelled.
  static bool Elegir(clsOpcionManager* opciones, qint32& modo, const Pregunta& pregunta);
};
