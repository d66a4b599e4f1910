#pragma once

class SceneObject;

// One builder per screen, each in the file named after its screen.
void buildLoadJSONScreen(SceneObject& root);
void buildMenuScreen(SceneObject& root);
void buildTireSelectorScreen(SceneObject& root);
void buildFichaTecnicaScreen(SceneObject& root);
void buildCotizadorScreen(SceneObject& root);
void buildToolBoxScreen(SceneObject& root);
void buildGuiasProductosScreen(SceneObject& root);
void buildRAScreen(SceneObject& root);
void buildImageTargetsScreen(SceneObject& root);
